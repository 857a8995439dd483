// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 7-pixel bar between the tree and the browser. Dragging it asks its owner whether the tree's new width
// is acceptable; a refused move leaves the width as it was.

#include <QFrame>

#include <functional>

namespace mirtovan {

class PanelSplitter : public QFrame {
    Q_OBJECT
public:
    using CanResizeFunction = std::function<bool(int newWidth)>;

    // left is the widget whose width the bar changes.
    PanelSplitter(QWidget* left, CanResizeFunction canResize, QWidget* parent);

    // Gives left the new width when the owner accepts it; true when it did.
    bool MoveTo(int newWidth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* Left;
    CanResizeFunction CanResize;
    int PressX = 0;
    int PressWidth = 0;
};

} // namespace mirtovan
