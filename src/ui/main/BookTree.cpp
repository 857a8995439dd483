// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/BookTree.h"

#include "reading/NavigationTree.h"
#include "ui/widgets/PlainTextToolTips.h"
#include "ui/widgets/Windows1252.h"

namespace mirtovan {
namespace {

// Each node carries its tag under Qt::UserRole, stored as bytes.
constexpr int TagRole = Qt::UserRole;

QIcon TreePictureIcon(TreePicture picture) {
    switch (picture) {
    case TreePicture::Home:
        return QIcon(QStringLiteral(":/app/tree_home.png"));
    case TreePicture::Collection:
        return QIcon(QStringLiteral(":/app/tree_collection.png"));
    case TreePicture::Book:
        return QIcon(QStringLiteral(":/app/tree_book.png"));
    }
    // A picture with no case gives an empty icon.
    return {};
}

// A book's caption may be cut to the tree's width: its whole title is the node's tooltip and what a screen
// reader reads as the node's name, as plain text (a title may look like markup).
void ShowFullTitle(QTreeWidgetItem& node, const QString& title) {
    node.setToolTip(0, title);
    node.setData(0, Qt::AccessibleTextRole, title);
}

// The whole title, and the Arabic title below it where the collection has one.
QString FullTitle(const BookList& books, int index) {
    QString title = FromStoredText(books.Title(index), books.TextForm());
    if (const std::string arabic = books.ArabicTitle(index); !arabic.empty())
        title += QLatin1Char('\n') + FromStoredText(arabic, books.TextForm());
    return title;
}

} // namespace

BookTree::BookTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TreeView"));
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setIndentation(20);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShowToolTipsAsPlainText();
}

// Nodes follow BuildTreeNodes' order: a child attaches to the latest collection node seen, so each
// collection spec must come before its books.
void BookTree::BuildTree(const BookList& books, bool rebuild) {
    // Updates stay off while nodes are added, so the tree repaints once.
    setUpdatesEnabled(false);
    // Without rebuild the nodes are added to whatever the tree already holds.
    if (rebuild)
        clear();
    QTreeWidgetItem* collectionNode = nullptr;
    for (const TreeNodeSpec& spec : BuildTreeNodes(books)) {
        QTreeWidgetItem* node =
            spec.IsChild ? new QTreeWidgetItem(collectionNode) : new QTreeWidgetItem(this);
        node->setText(0, FromStoredText(spec.Caption, books.TextForm()));
        node->setIcon(0, TreePictureIcon(spec.Picture));
        node->setData(0, TagRole, QByteArray::fromStdString(spec.Tag));
        if (spec.IsChild)
            ShowFullTitle(*node, FullTitle(books, collectionNode->indexOfChild(node)));
        if (spec.Picture == TreePicture::Collection)
            collectionNode = node;
    }
    setUpdatesEnabled(true);
    // With no collection node, no selection is set here.
    if (!collectionNode)
        return;
    // A rebuild selects the collection node; a first build selects the first top-level node.
    setCurrentItem(rebuild ? collectionNode : topLevelItem(0));
    collectionNode->setExpanded(true);
}

int BookTree::NodeCount() const {
    const int topLevel = topLevelItemCount();
    // Counts the first two top-level nodes and the children of the second: two top-level nodes
    // with 40 books under the second give 42.
    return topLevel < 2 ? topLevel : 2 + topLevelItem(1)->childCount();
}

// Positions 0 and 1 are top-level nodes; a position p of 2 or more is child p − 2 of the second,
// so 5 gives child 3.
QTreeWidgetItem* BookTree::NodeAt(int position) const {
    if (position < 0 || position >= NodeCount())
        return nullptr;
    if (position < 2)
        return topLevelItem(position);
    return topLevelItem(1)->child(position - 2);
}

// The inverse of NodeAt: a child at index 3 gives 5.
int BookTree::SelectedPosition() const {
    QTreeWidgetItem* selected = currentItem();
    if (!selected)
        return -1;
    if (selected->parent())
        return 2 + selected->parent()->indexOfChild(selected);
    return indexOfTopLevelItem(selected);
}

// Out-of-range positions select nothing; a selected node is also scrolled into view.
void BookTree::SelectNode(int position) {
    if (QTreeWidgetItem* node = NodeAt(position)) {
        setCurrentItem(node);
        scrollToItem(node);
    }
}

std::string BookTree::TagOf(const QTreeWidgetItem& node) const {
    return node.data(0, TagRole).toByteArray().toStdString();
}

std::string BookTree::SelectedTag() const {
    const QTreeWidgetItem* selected = currentItem();
    // An empty string when nothing is selected.
    return selected ? TagOf(*selected) : std::string();
}

void BookTree::SelectHome() {
    if (NodeCount() > 0)
        SelectNode(0);
}

void BookTree::SelectPrevious() {
    // The position passed is -1 when nothing is selected; with no result the selection stays as it
    // is.
    if (const auto previous = PreviousNodePosition(SelectedPosition(), NodeCount()))
        SelectNode(*previous);
}

void BookTree::SelectNext() {
    if (const auto next = NextNodePosition(SelectedPosition(), NodeCount()))
        SelectNode(*next);
}

} // namespace mirtovan
