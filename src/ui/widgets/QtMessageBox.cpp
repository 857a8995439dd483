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

void ShowQtMessageBox(MessageIcon icon, const std::string& text) {
    QMessageBox box(BoxIcon(icon), FromWindows1252(ApplicationTitle), FromWindows1252(text), QMessageBox::Ok,
                    QApplication::activeWindow(), BoxFlags);
    box.exec();
}

bool AskQtQuestion(const std::string& text) {
    QMessageBox box(QMessageBox::Question, FromWindows1252(ApplicationTitle), FromWindows1252(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow(), BoxFlags);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void InstallQtMessageBox() {
    const QString logFile = qEnvironmentVariable("MIRTOVAN_TEST_MESSAGE_FILE");
    if (logFile.isEmpty()) {
        SetMessageBoxFunction(ShowQtMessageBox);
        SetQuestionBoxFunction(AskQtQuestion);
        return;
    }
    SetMessageBoxFunction([logFile](MessageIcon icon, const std::string& text) {
        QFile file(logFile);
        if (file.open(QIODevice::Append)) {
            file.write(IconName(icon));
            file.write(": ");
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
        return false;
    });
}

} // namespace mirtovan
