// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button painted with a vertical gradient from silver to white, its caption in bold black Tahoma 8 pt.
// Reachable with the Tab key; with the focus, it clicks itself on Enter whatever the dialog's default button.
// The program's dialogs use it for their buttons.

#include <QPushButton>

namespace mirtovan {

class TGradBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TGradBtn(const QString& caption, QWidget* parent = nullptr);

    static const QColor BeginColor; // top: silver
    static const QColor EndColor;   // bottom: white

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace mirtovan
