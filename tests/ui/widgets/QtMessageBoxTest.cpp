// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: a title and a close box, nothing to minimise or maximise, and the message as plain
// text.

#include "ui/widgets/QtMessageBox.h"

#include "platform/MessageBox.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

TEST(QtMessageBox, MessagesAndQuestionsOfferNoMinimiseOrMaximise) {
    const testing::ScopedEnvironmentVariable noSeam("MIRTOVAN_TEST_MESSAGE_FILE", std::nullopt);
    InstallQtMessageBox();
    struct Seen {
        Qt::WindowFlags Flags;
        Qt::TextFormat Format;
        QString Text;
    };
    std::vector<Seen> seen;
    // Reads the box that opens next and answers it.
    const auto readAndAnswer = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.push_back({box->windowFlags(), box->textFormat(), box->text()});
            box->done(QMessageBox::No);
        });
    };
    // A message quoting a file name or a collection's text that looks like markup.
    const std::string message = "<b>Cannot read</b> <img src=\"/nonexistent/picture.png\">.";
    readAndAnswer();
    ShowMessage(MessageIcon::Error, message);
    readAndAnswer();
    EXPECT_FALSE(AskYesNo(message));
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& box : seen) {
        EXPECT_FALSE(box.Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(box.Flags & Qt::WindowTitleHint);
        EXPECT_TRUE(box.Flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(box.Format, Qt::PlainText);
        EXPECT_EQ(box.Text, QString::fromStdString(message));
    }
}

} // namespace
} // namespace mirtovan
