// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The navigation tree: the home node, the collection node and one node per book, each carrying its
// TreeNodeTag. Positions count the nodes in full order (home 0, collection 1, book k at k + 1).

#include "data/BookList.h"

#include <QTreeWidget>

#include <string>

namespace mirtovan {

class BookTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit BookTree(QWidget* parent);

    // Lists the nodes of collection. A first build selects the home node, a rebuild the collection node.
    void BuildTree(const BookList& books, bool rebuild);

    QTreeWidgetItem* NodeAt(int position) const;
    int NodeCount() const;
    int SelectedPosition() const; // -1 when nothing is selected
    void SelectNode(int position);
    std::string SelectedTag() const; // empty when nothing is selected
    std::string TagOf(const QTreeWidgetItem& node) const;

    void SelectHome();
    void SelectPrevious();
    void SelectNext();
};

} // namespace mirtovan
