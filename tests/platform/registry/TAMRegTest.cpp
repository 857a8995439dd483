// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/TAMReg.h"
#include "data/ProductInfo.h"
#include "platform/registry/RegistryHive.h"
#include "platform/registry/Scrambler.h"
#include "support/MessageRecorder.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace mirtovan;

namespace {

// The product's own registry key as a string; the tests append subkeys to it to name keys directly
// in a hive.
const std::string Product(ProductKey);

// A registry folder of its own and a recorder in place of message boxes.
class TAMRegTest : public ::testing::Test {
protected:
    // QTemporaryDir can fail to create its folder, and asserting here stops the test before any
    // registry access.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Opens a hive for the given root inside the test folder, apart from TAMReg, so that tests can
    // prepare values for it to read or check what it wrote.
    RegistryHive Hive(TRootKey root) const { return RegistryHive(root, folder.path().toStdString()); }

    QTemporaryDir folder;
    // Declared after folder because members are initialised in declaration order, so folder.path()
    // already exists when MIRTOVAN_REGISTRY_DIR is set to it.
    mirtovan::testing::ScopedEnvironmentVariable registryFolder{"MIRTOVAN_REGISTRY_DIR",
                                                                folder.path().toStdString()};
    // Collects the messages in place of message boxes; Take returns them and empties the list, so
    // each check sees only what came after the previous Take.
    mirtovan::testing::MessageRecorder messages;
};

} // namespace

// A new component uses HKEY_LOCAL_MACHINE, is inactive and has no key path; only Loaded fills in
// the product key.
TEST_F(TAMRegTest, NewComponentAndLoaded) {
    TAMReg reg{std::string(ProductKey)};
    EXPECT_EQ(reg.RootKey(), TRootKey::HKeyLocalMachine);
    EXPECT_FALSE(reg.Active());
    EXPECT_EQ(reg.KeyPath(), "");
    reg.Loaded();
    EXPECT_EQ(reg.KeyPath(), "\\Software\\Velkarin Solutions\\Mirtovan\\");
}

// SetSubKey appends the name and a trailing backslash to the product key. A name made only of
// blanks or a tab counts as empty, but blanks around a real name are kept, so " Plugins\\Bukhari"
// gives Product + " Plugins\\Bukhari\\".
TEST_F(TAMRegTest, SetSubKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"", Product},
        {"   ", Product},
        {"\t", Product},
        {"Plugins\\Bukhari", Product + "Plugins\\Bukhari\\"},
        {" Plugins\\Bukhari", Product + " Plugins\\Bukhari\\"},
        {"Plugins\\Bukhari ", Product + "Plugins\\Bukhari \\"},
    };
    TAMReg reg{std::string(ProductKey)};
    // One component serves every case, so each call replaces the subkey set before it instead of
    // adding to it.
    for (const auto& [name, keyPath] : cases) {
        reg.SetSubKey(name);
        EXPECT_EQ(reg.KeyPath(), keyPath) << "'" << name << "'";
    }
}

TEST_F(TAMRegTest, InactiveReadWarnsOncePerReadAndInactiveWriteIsSilent) {
    // The value is stored directly first, so the empty results below show that an inactive read
    // ignores stored data.
    Hive(TRootKey::HKeyLocalMachine).WriteValue(Product, "Path", "/opt/mirtovan");
    TAMReg reg{std::string(ProductKey)};
    reg.SetSubKey("");
    EXPECT_EQ(reg.ReadValue("Path"), "");
    EXPECT_EQ(reg.ReadValue("Path"), "");
    EXPECT_EQ(reg.ReadScrambledValue("Path"), "");
    const auto warnings = messages.Take();
    // Two plain reads and one scrambled read give three warnings: every inactive read warns, not
    // only the first.
    ASSERT_EQ(warnings.size(), 3u);
    for (const auto& [icon, text] : warnings) {
        EXPECT_EQ(icon, MessageIcon::Warning);
        EXPECT_EQ(text, "Unable to get value from registry.");
    }

    reg.WriteValue("Other", "x");
    reg.SetActive(true);
    reg.SetActive(false); // switched off again: reads warn, writes do nothing
    reg.WriteValue("Other", "x");
    EXPECT_TRUE(messages.Take().empty());
    // Neither inactive write reached the hive, including the one after the on-off toggle.
    EXPECT_EQ(Hive(TRootKey::HKeyLocalMachine).ReadValue(Product, "Other"), "");
    EXPECT_EQ(reg.ReadValue("Path"), "");
    EXPECT_EQ(messages.Take().size(), 1u);
}

TEST_F(TAMRegTest, ActiveReadsAndWrites) {
    TAMReg reg{std::string(ProductKey)};
    reg.SetSubKey("Plugins\\Bukhari");
    reg.SetActive(true);
    EXPECT_EQ(reg.ReadValue("Bookmark1"), ""); // missing key
    reg.WriteValue("Bookmark1", "001 : 002");
    reg.WriteValue("Bookmark2", "");
    EXPECT_EQ(reg.ReadValue("Bookmark1"), "001 : 002");
    EXPECT_EQ(reg.ReadValue("Bookmark2"), "");
    EXPECT_EQ(reg.ReadValue("Bookmark3"), ""); // missing value under an existing key
    reg.SetActive(false);
    EXPECT_TRUE(messages.Take().empty());

    EXPECT_EQ(Hive(TRootKey::HKeyLocalMachine).ReadValue(Product + "Plugins\\Bukhari\\", "Bookmark1"),
              "001 : 002");

    // KeyPath survives switching off and on; a leading blank makes another key.
    reg.SetActive(true);
    EXPECT_EQ(reg.ReadValue("Bookmark1"), "001 : 002");
    reg.SetSubKey(" Plugins\\Bukhari");
    // The same value name under the subkey with a leading blank reads empty and raises no warning,
    // because the component is active.
    EXPECT_EQ(reg.ReadValue("Bookmark1"), "");
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(TAMRegTest, WriteValuesSavesAllTwentyBookmarksOrNone) {
    TAMReg reg{std::string(ProductKey)};
    reg.SetSubKey("Plugins\\Muslim");
    std::vector<RegistryValue> bookmarks;
    // Odd slots get empty values and even ones a text built from n % 10, e.g. n = 12 gives "002 :
    // 001" and n = 20 gives "000 : 001".
    for (int n = 1; n <= 20; ++n)
        bookmarks.push_back(
            {"Bookmark" + std::to_string(n), n % 2 ? "" : "00" + std::to_string(n % 10) + " : 001"});
    reg.WriteValues(bookmarks); // inactive: nothing happens
    // An inactive WriteValues creates not even the key.
    EXPECT_FALSE(Hive(TRootKey::HKeyLocalMachine).KeyExists(Product + "Plugins\\Muslim\\"));

    reg.SetActive(true);
    reg.WriteValues(bookmarks);
    for (const RegistryValue& bookmark : bookmarks)
        EXPECT_EQ(reg.ReadValue(bookmark.Name), bookmark.Value) << bookmark.Name;

    // A damaged hive takes none of them.
    QFile file(folder.filePath("HKEY_LOCAL_MACHINE.ini"));
    // A stray line appended to the hive file makes the next WriteValues throw RegistryError.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("damage\n");
    file.close();
    bookmarks[1].Value = "changed";
    EXPECT_THROW(reg.WriteValues(bookmarks), RegistryError);
    reg.SetActive(false);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the second bookmark was changed, so the missing "changed" in the file shows that no
    // part of the batch was stored.
    EXPECT_FALSE(file.readAll().contains("changed"));
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(TAMRegTest, ReadScrambledValue) {
    RegistryHive hive = Hive(TRootKey::HKeyLocalMachine);
    hive.WriteValue(Product, "ResourceID", Scramble("Mirtovan|123|Version 1.0", ScramblerSeed));
    hive.WriteValue(Product, "Empty", "");
    hive.WriteValue(Product, "Plain", "Mirtovan|123|Version 1.0");
    TAMReg reg{std::string(ProductKey)};
    reg.SetSubKey("");
    reg.SetActive(true);
    // The value was scrambled with ScramblerSeed, so reading it back shows that ReadScrambledValue
    // unscrambles with that same seed.
    EXPECT_EQ(reg.ReadScrambledValue("ResourceID"), "Mirtovan|123|Version 1.0");
    EXPECT_EQ(reg.ReadScrambledValue("Empty"), "");
    EXPECT_EQ(reg.ReadScrambledValue("Missing"), "");
    EXPECT_EQ(reg.ReadScrambledValue("Plain").size(), 24u); // a plain value comes out as bytes of its length
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(TAMRegTest, ValueThatIsNotTextRaises) {
    QFile file(folder.filePath("HKEY_LOCAL_MACHINE.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Path is stored in the INI byte-array form instead of as text, and both read methods must
    // throw RegistryError rather than return it.
    file.write("[Software]\nVelkarin%20Solutions\\Mirtovan\\Path=@ByteArray(/opt/mirtovan)\n");
    file.close();
    TAMReg reg{std::string(ProductKey)};
    reg.SetSubKey("");
    reg.SetActive(true);
    EXPECT_THROW(reg.ReadValue("Path"), RegistryError);
    EXPECT_THROW(reg.ReadScrambledValue("Path"), RegistryError);
}

// SetRootKey on an active component does not move it; the new root is used only after
// SetActive(false) and then SetActive(true).
TEST_F(TAMRegTest, RootKeyChangeTakesEffectWhenSwitchedOnAgain) {
    TAMReg reg{std::string(ProductKey)};
    reg.SetSubKey("");
    reg.SetActive(true);
    reg.SetRootKey(TRootKey::HKeyCurrentUser);
    reg.WriteValue("Name", "first");
    reg.SetActive(true); // already on: no change
    reg.WriteValue("Name", "second");
    // Both writes went to HKEY_LOCAL_MACHINE, the root in force when the component was first
    // switched on.
    EXPECT_EQ(Hive(TRootKey::HKeyLocalMachine).ReadValue(Product, "Name"), "second");
    EXPECT_EQ(Hive(TRootKey::HKeyCurrentUser).ReadValue(Product, "Name"), "");

    reg.SetActive(false);
    reg.SetActive(true);
    // After it is switched on again, reads come from HKEY_CURRENT_USER, where nothing has been
    // written yet.
    EXPECT_EQ(reg.ReadValue("Name"), "");
    reg.WriteValue("Name", "user");
    EXPECT_EQ(Hive(TRootKey::HKeyCurrentUser).ReadValue(Product, "Name"), "user");
    EXPECT_EQ(Hive(TRootKey::HKeyLocalMachine).ReadValue(Product, "Name"), "second");
}

TEST_F(TAMRegTest, EveryRootKeyHasItsOwnHive) {
    const std::pair<TRootKey, const char*> roots[] = {
        {TRootKey::HKeyClassesRoot, "HKEY_CLASSES_ROOT"},
        {TRootKey::HKeyCurrentUser, "HKEY_CURRENT_USER"},
        {TRootKey::HKeyLocalMachine, "HKEY_LOCAL_MACHINE"},
        {TRootKey::HKeyUsers, "HKEY_USERS"},
        {TRootKey::HKeyPerformanceData, "HKEY_PERFORMANCE_DATA"},
        {TRootKey::HKeyCurrentConfig, "HKEY_CURRENT_CONFIG"},
        {TRootKey::HKeyDynData, "HKEY_DYN_DATA"},
    };
    for (const auto& [root, fileName] : roots) {
        // A new component for each root, set before its first activation, so the chosen root takes
        // effect; each root must leave a file of its own name plus ".ini".
        TAMReg reg{std::string(ProductKey)};
        reg.SetRootKey(root);
        reg.SetSubKey("");
        reg.SetActive(true);
        reg.WriteValue("Root", fileName);
        EXPECT_TRUE(QFile::exists(folder.filePath(QString(fileName) + ".ini"))) << fileName;
    }
}
