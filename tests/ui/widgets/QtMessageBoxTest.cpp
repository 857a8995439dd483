// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: a title and a close box, nothing to minimise or maximise.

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
    std::vector<Qt::WindowFlags> seen;
    // Reads the box that opens next and answers it.
    const auto readAndAnswer = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.push_back(box->windowFlags());
            box->done(QMessageBox::No);
        });
    };
    readAndAnswer();
    ShowMessage(MessageIcon::Error, "A message.");
    readAndAnswer();
    EXPECT_FALSE(AskYesNo("A question?"));
    ASSERT_EQ(seen.size(), 2u);
    for (const Qt::WindowFlags flags : seen) {
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    }
}

} // namespace
} // namespace mirtovan
