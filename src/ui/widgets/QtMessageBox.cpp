// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/QtMessageBox.h"

#include "data/ProductInfo.h"
#include "platform/MessageBox.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

namespace mirtovan {
namespace {

// The names used in the test log lines; an empty name for a value outside the enum.
const char* IconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Error:
        return "error";
    case MessageIcon::Information:
        return "information";
    }
    return "";
}

// Error is shown with the Critical icon; a value outside the enum shows none.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A message box has a title and a close box, nothing to minimise or maximise.
constexpr Qt::WindowFlags BoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A message names files and quotes collections' texts: it is shown as plain text, never as markup.
int ExecPlainTextBox(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons) {
    // The box is parented to the active window, or has no parent when no window is active.
    QMessageBox box(icon, FromWindows1252(ApplicationTitle), QString(), buttons, QApplication::activeWindow(),
                    BoxFlags);
    // The plain format is set before the text, so the text is never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(FromWindows1252(text));
    return box.exec();
}

void ShowQtMessageBox(MessageIcon icon, const std::string& text) {
    ExecPlainTextBox(BoxIcon(icon), text, QMessageBox::Ok);
}

bool AskQtQuestion(const std::string& text) {
    // Only Yes gives true; No or any other result gives false.
    return ExecPlainTextBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

void InstallQtMessageBox() {
    // The variable is read once, at install; unset or empty installs the real boxes.
    const QString logFile = qEnvironmentVariable("MIRTOVAN_TEST_MESSAGE_FILE");
    if (logFile.isEmpty()) {
        SetMessageBoxFunction(ShowQtMessageBox);
        SetQuestionBoxFunction(AskQtQuestion);
        return;
    }
    SetMessageBoxFunction([logFile](MessageIcon icon, const std::string& text) {
        QFile file(logFile);
        // Each message opens the file again in append mode, so messages pile up in order. When the
        // file cannot be opened, the message is dropped.
        if (file.open(QIODevice::Append)) {
            file.write(IconName(icon));
            file.write(": ");
            // The text's bytes are written as they are, without conversion from Windows-1252.
            file.write(text.data(), static_cast<qint64>(text.size()));
            file.write("\f\n");
        }
    });
    SetQuestionBoxFunction([logFile](const std::string& text) {
        QFile file(logFile);
        if (file.open(QIODevice::Append)) {
            file.write("question: ");
            file.write(text.data(), static_cast<qint64>(text.size()));
            file.write("\f\n");
        }
        // Every logged question is answered No.
        return false;
    });
}

} // namespace mirtovan
