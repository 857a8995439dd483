// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader's view of the program's windows on the demo install, and the keyboard's way out of the
// information view.

#include "startup/SplashScreenDlg.h"
#include "support/AccessibilityCheck.h"
#include "support/MessageRecorder.h"
#include "support/ScopedEnvironmentVariable.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/WebBrowser.h"
#include "ui/main/BookTree.h"
#include "ui/main/MainForm.h"
#include "ui/widgets/SkinnedButton.h"
#include "ui/widgets/Toast.h"

#include <QTest>

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

using testing::ExpectEveryControlNamed;

void ShowAndWait(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void ExpectNamedAndDescribed(QWidget& control) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&control);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->text(QAccessible::Name).isEmpty()) << control.objectName().toStdString();
    EXPECT_FALSE(item->text(QAccessible::Description).isEmpty()) << control.objectName().toStdString();
}

class Accessibility : public ::testing::Test {
protected:
    testing::ScopedEnvironmentVariable Registry{"MIRTOVAN_REGISTRY_DIR", MIRTOVAN_DEMO_REGISTRY_DIR};
    testing::MessageRecorder Messages;
};

TEST_F(Accessibility, TheMainWindowNamesAndDescribesEveryControl) {
    TMainForm form;
    ShowAndWait(form);
    ExpectEveryControlNamed(form);
    // The tool buttons are named by their commands and say their shortcuts.
    const QList<SkinnedButton*> buttons = form.findChildren<SkinnedButton*>();
    ASSERT_EQ(buttons.size(), 9);
    for (SkinnedButton* button : buttons)
        ExpectNamedAndDescribed(*button);
    EXPECT_EQ(form.findChild<SkinnedButton*>(QStringLiteral("HomeBtn"))->accessibleName(),
              QStringLiteral("Home Page"));
    EXPECT_TRUE(form.findChild<SkinnedButton*>(QStringLiteral("HomeBtn"))
                    ->accessibleDescription()
                    .contains(QStringLiteral("F5")));
    // The sighted reader learns the same from the tooltip.
    EXPECT_EQ(form.findChild<SkinnedButton*>(QStringLiteral("HomeBtn"))->toolTip(),
              QStringLiteral("Home Page (F5)"));
    EXPECT_EQ(form.findChild<SkinnedButton*>(QStringLiteral("SearchBtn"))->toolTip(),
              QStringLiteral("Find (F3)"));
    ExpectNamedAndDescribed(*form.findChild<BookTree*>(QStringLiteral("TreeView")));
    ExpectNamedAndDescribed(*form.findChild<WebBrowser*>(QStringLiteral("WebBrowser")));
    // A notice is an alert, which a screen reader announces as it appears.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.findChild<Toast*>())->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Accessibility, TheInformationViewNamesItsControlsAndClosesWithEscape) {
    TInformationDlg dialog;
    ShowAndWait(dialog);
    ExpectEveryControlNamed(dialog);
    for (const char* name : {"GradBtn1", "CloseBtn", "InfoWebBrowser"})
        ExpectNamedAndDescribed(*dialog.findChild<QWidget*>(QString::fromLatin1(name)));

    // The page has the focus when the view opens; Esc closes the view from there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.focusWidget() != nullptr; }, 5000));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
}

TEST_F(Accessibility, TheSplashScreenHasNoUnnamedControl) {
    TSplashScreenDlg splash(0);
    ShowAndWait(splash);
    ExpectEveryControlNamed(splash);
}

} // namespace
} // namespace mirtovan
