// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/ResultList.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QStyledItemDelegate>

#include <vector>

namespace mirtovan {

// The results list's lines; a model, so that the list view lays out thousands of lines of one height
// without measuring each.
class ResultListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The list is flat: only the invisible root has rows, so a valid parent index is given none.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(Lines.size());
    }

    // Only the display role is answered; an invalid index, a row past the end or any other role
    // gives an empty variant.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
            return {};
        return Lines[static_cast<std::size_t>(index.row())];
    }

    // Announcing a single row at the end lets the view add one line instead of laying out the
    // whole list again; with 3 lines held, the new line becomes row 3.
    void Append(QString line) {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        Lines.push_back(std::move(line));
        endInsertRows();
    }

    // An empty list is left alone, so views get no reset signal for a clear that changes nothing.
    void Clear() {
        if (Lines.empty())
            return;
        beginResetModel();
        Lines.clear();
        endResetModel();
    }

private:
    std::vector<QString> Lines;
};

namespace {

// Draws each result line as the list's owner would: the background (selection colours for the selected
// line), the magnifier picture with white transparent, then the text beside it.
class ResultItemDelegate : public QStyledItemDelegate {
public:
    // A null picture means the text starts at the line's left edge.
    ResultItemDelegate(QPixmap picture, QObject* parent)
        : QStyledItemDelegate(parent), Picture(std::move(picture)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        // Disabled is tested before active, so a disabled list keeps disabled colours even when
        // its window is active.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                   : QPalette::Inactive;
        const QRect area = option.rect;
        painter->fillRect(area, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
        int textLeft = area.left();
        if (!Picture.isNull()) {
            painter->drawPixmap(area.left() + 2, area.top() + 1, Picture);
            // The text starts after the picture's width plus an 8-pixel gap; with a 16-pixel-wide
            // picture it starts 24 pixels in. The device-independent width keeps a high-density
            // picture from pushing the text further right.
            textLeft += qRound(Picture.deviceIndependentSize().width()) + 8;
        }
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(QRect(textLeft, area.top(), area.right() - textLeft, area.height()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
        // The focus frame covers the whole line and is told the colour the line was filled with,
        // so the style can draw it to contrast.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = area;
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
    }

    // Every line is ItemHeight tall whatever its text, which is what makes the uniform item sizes
    // set on the view correct.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), ResultList::ItemHeight};
    }

private:
    QPixmap Picture;
};

// White pixels are masked out so they show the line's background, including the selection colour;
// when the resource fails to load, the null picture gets no mask.
QPixmap ResultPicture() {
    QPixmap picture(QStringLiteral(":/app/search_result.png"));
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(Qt::white));
    return picture;
}

} // namespace

// The model and the delegate are both parented to the list, which deletes them with itself.
ResultList::ResultList(QWidget* parent) : QListView(parent), Lines(new ResultListModel(this)) {
    setModel(Lines);
    setItemDelegate(new ResultItemDelegate(ResultPicture(), this));
    setUniformItemSizes(true);
    // A line longer than the list is cut at its edge, as in a plain list box.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ResultList::Append(QString line) {
    Lines->Append(std::move(line));
}

void ResultList::Clear() {
    Lines->Clear();
}

int ResultList::Count() const {
    return Lines->rowCount();
}

// Single selection allows at most one selected index, so the first one is the selected line.
int ResultList::SelectedLine() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

} // namespace mirtovan
