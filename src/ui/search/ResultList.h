// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search dialog's results list: one line per result, each drawn with the magnifier picture beside its
// text, all of one height so that thousands of lines lay out without measuring each.

#include <QListView>

namespace mirtovan {

class ResultListModel;

class ResultList : public QListView {
    Q_OBJECT
public:
    explicit ResultList(QWidget* parent = nullptr);

    void Append(QString line);
    void Clear();
    int Count() const;
    // The selected line; -1 for none.
    int SelectedLine() const;

    static constexpr int ItemHeight = 17;

private:
    ResultListModel* Lines;
};

} // namespace mirtovan
