// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/PageSetup.h"
#include "platform/registry/RegistryHive.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

class PageSetupTest : public ::testing::Test {
protected:
    // Without a valid temporary folder the hive would have no file to work in, so every test stops
    // here first.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Builds a current-user hive over the fixture's folder, so a test reads and writes the same
    // store that SwapPageSetupValue is expected to use through the environment variable.
    RegistryHive CurrentUser() const {
        return RegistryHive(TRootKey::HKeyCurrentUser, folder.path().toStdString());
    }

    QTemporaryDir folder;
    // Members initialise in declaration order, so folder already exists and has a path when this
    // variable is set; declaring it above folder would read the path of an unconstructed object.
    mirtovan::testing::ScopedEnvironmentVariable registryFolder{"MIRTOVAN_REGISTRY_DIR",
                                                                folder.path().toStdString()};
};

} // namespace

// SwapPageSetupValue writes the new text and returns the old one; the test saves both values, then
// swaps them back in the same order.
TEST_F(PageSetupTest, ValuesAreSwappedAndRestoredAsPrintingDoes) {
    CurrentUser().WriteValue(PageSetupKey, "header", "&w&bPage &p of &P");

    const std::string savedHeader = SwapPageSetupValue("header", "");
    // A value that does not exist yet swaps out as the empty text.
    const std::string savedFooter = SwapPageSetupValue("footer", ""); // missing before
    EXPECT_EQ(savedHeader, "&w&bPage &p of &P");
    EXPECT_EQ(savedFooter, "");
    EXPECT_EQ(CurrentUser().ReadValue(PageSetupKey, "header"), "");

    // Each restore hands back the empty text written by the first swap.
    EXPECT_EQ(SwapPageSetupValue("header", savedHeader), "");
    EXPECT_EQ(SwapPageSetupValue("footer", savedFooter), "");
    EXPECT_EQ(CurrentUser().ReadValue(PageSetupKey, "header"), "&w&bPage &p of &P");
    // The footer that was missing now exists as an empty text.
    const QSettings hiveFile(QString::fromStdString(CurrentUser().FileName()), QSettings::IniFormat);
    // Reads the INI file directly because ReadValue cannot tell a missing value from an empty one;
    // a QString type id shows that a value was written.
    const QVariant footer = hiveFile.value("Software/Microsoft/Internet Explorer/PageSetup/footer");
    EXPECT_EQ(footer.typeId(), QMetaType::QString);
    EXPECT_EQ(footer.toString(), "");
}

// A fresh folder has no PageSetup key, so the swap must create the key before it can store the
// value.
TEST_F(PageSetupTest, MissingKeyIsCreated) {
    EXPECT_FALSE(CurrentUser().KeyExists(PageSetupKey));
    EXPECT_EQ(SwapPageSetupValue("footer", "&u&b&d"), "");
    EXPECT_TRUE(CurrentUser().KeyExists(PageSetupKey));
    EXPECT_EQ(CurrentUser().ReadValue(PageSetupKey, "footer"), "&u&b&d");
}

TEST_F(PageSetupTest, ValueThatIsNotTextRaisesAndIsLeftAsItIs) {
    QFile file(folder.filePath("HKEY_CURRENT_USER.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hand-written hive file: spaces in the key path appear as %20, and a @ByteArray value loads
    // as a byte array rather than a string.
    file.write("[Software]\nMicrosoft\\Internet%20Explorer\\PageSetup\\header=@ByteArray(x)\n");
    file.close();
    EXPECT_THROW(SwapPageSetupValue("header", ""), RegistryError);
    // A plain read still throws after the failed swap, which shows the swap did not replace the
    // value.
    EXPECT_THROW(CurrentUser().ReadValue(PageSetupKey, "header"), RegistryError);
}
