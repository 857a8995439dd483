// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/DialogControls.h"

#include "ui/widgets/GradBtn.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace mirtovan {

void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, QSize size) {
    dialog.setObjectName(QLatin1String(name));
    dialog.setWindowTitle(caption);
    // A fixed size sets both the minimum and the maximum, so a dialog meant to grow must reset
    // both afterwards. The font set here is inherited by child controls that set none.
    dialog.setFixedSize(size);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    dialog.setFont(font);
}

void CentreOnScreen(QWidget& window) {
    // A window with no screen is left where it is. The frame geometry includes the title bar, so
    // the whole window is centred.
    if (const QScreen* shown = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

// Drops every '&', giving the text as a screen reader should say it: "&Find Now" becomes "Find
// Now".
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint place, const QString& caption) {
    auto* label = new QLabel(parent);
    // Captions, prompts and counts are never markup, whatever a collection's texts in them look like.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    // Sizes the label to its caption, so a later longer text needs another adjustSize.
    label->adjustSize();
    label->setAccessibleName(WithoutMnemonic(label->text()));
    return label;
}

QFrame* MakeBevel(QWidget* parent, const char* name, QRect place, int shape, const char* accessibleName) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setGeometry(place);
    bevel->setFrameStyle(shape);
    bevel->setAccessibleName(QLatin1String(accessibleName));
    return bevel;
}

TGradBtn* MakeButton(QWidget* parent, const char* name, QRect place, const QString& caption) {
    auto* button = new TGradBtn(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // With auto-default off, a button does not become the dialog's default when it gets focus, so
    // Enter is not taken by whichever button has focus.
    button->setAutoDefault(false);
    button->setAccessibleName(WithoutMnemonic(button->text()));
    return button;
}

} // namespace mirtovan
