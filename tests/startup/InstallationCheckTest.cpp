// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/InstallationCheck.h"
#include "startup/Crc32.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

using Result = InstallationCheckResult;

// Fixture around one temporary folder that stands for the install folder; the library is always
// written under the one name the check looks for.
class InstallationCheckTest : public ::testing::Test {
protected:
    std::string InstallFolder() const { return folder.Path().string(); }
    std::string Library() const { return (folder.Path() / "QorvRes32.dll").string(); }
    void WriteLibrary(const std::string& bytes) const { folder.Write("QorvRes32.dll", bytes); }
    // Decimal text of the library's CRC, the form that the second '|' field of ResourceID must
    // have to pass.
    std::string LibraryCrc() const { return std::to_string(FileCrc32(Library())); }

    TemporaryDirectory folder;
};

} // namespace

// The cases share one folder and one library; together they show the order of checks (path, then
// library, then checksum) and that field 2 is compared as exact text, so a blank, a leading zero
// or hexadecimal all fail.
TEST_F(InstallationCheckTest, TableOfCases) {
    WriteLibrary("MZ library bytes");
    const std::string crc = LibraryCrc();
    struct Case {
        std::string name, path, resourceId;
        Result expected;
    } cases[] = {
        {"nominal", InstallFolder(), "Mirtovan|" + crc + "|Version 1.0", Result::Ok},
        {"nominal: only field 2 counts", InstallFolder(), "x|" + crc, Result::Ok},
        {"nominal: trailing slash doubles the separator", InstallFolder() + "/", "|" + crc + "|", Result::Ok},
        {"empty path", "", "|" + crc, Result::PathMissing},
        {"blank path", "   \t", "|" + crc, Result::PathMissing},
        {"path checked before checksum", " ", "", Result::PathMissing},
        {"path is used untrimmed", " " + InstallFolder(), "|" + crc, Result::LibraryMissing},
        {"folder without the library", InstallFolder() + "/nowhere", "|" + crc, Result::LibraryMissing},
        {"missing library before checksum", InstallFolder() + "/nowhere", "", Result::LibraryMissing},
        {"leading zero", InstallFolder(), "|0" + crc + "|", Result::ChecksumMismatch},
        {"trailing blank", InstallFolder(), "|" + crc + " |", Result::ChecksumMismatch},
        {"leading blank", InstallFolder(), "| " + crc, Result::ChecksumMismatch},
        {"fewer than two fields", InstallFolder(), crc, Result::ChecksumMismatch},
        {"empty ResourceID", InstallFolder(), "", Result::ChecksumMismatch},
        {"CRC in field 3", InstallFolder(), "||" + crc, Result::ChecksumMismatch},
        {"CRC in hexadecimal", InstallFolder(), "|0x" + crc, Result::ChecksumMismatch},
    };
    // Each case prints its name on failure, since all of them share this one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(CheckInstallation(c.path, c.resourceId), c.expected) << c.name;
}

// An empty file has CRC 0, and only the text "0" matches it: "00" and an empty field fail, so the
// comparison is not numeric.
TEST_F(InstallationCheckTest, EmptyLibraryMatchesOnlyZero) {
    WriteLibrary("");
    EXPECT_EQ(CheckInstallation(InstallFolder(), "|0|"), Result::Ok);
    EXPECT_EQ(CheckInstallation(InstallFolder(), "|00|"), Result::ChecksumMismatch);
    EXPECT_EQ(CheckInstallation(InstallFolder(), "||"), Result::ChecksumMismatch);
}

// Changing the case of one letter changes the CRC, so the record written for the first bytes no
// longer fits.
TEST_F(InstallationCheckTest, ChangedLibraryIsRefused) {
    WriteLibrary("original");
    const std::string resourceId = "|" + LibraryCrc() + "|";
    ASSERT_EQ(CheckInstallation(InstallFolder(), resourceId), Result::Ok);
    WriteLibrary("originaL");
    EXPECT_EQ(CheckInstallation(InstallFolder(), resourceId), Result::ChecksumMismatch);
}

// A folder at the library's name counts as missing, even against a record of 0, the value
// FileCrc32 gives for anything it cannot read.
TEST_F(InstallationCheckTest, LibraryThatIsAFolderIsMissing) {
    std::filesystem::create_directory(Library());
    EXPECT_EQ(CheckInstallation(InstallFolder(), "|0|"), Result::LibraryMissing);
}

// FileCrc32 yields 0 here too, yet a record of 0 is refused, so the check must notice the failed
// read itself rather than rely on FileCrc32's value.
TEST_F(InstallationCheckTest, UnreadableLibraryIsRefusedEvenAgainstZero) {
    // A file that opens but fails every read, for any user: this process's memory, read from address 0.
    std::filesystem::create_symlink("/proc/self/mem", Library());
    // is_regular_file follows the link, so the library is found and the check gets as far as the
    // checksum.
    ASSERT_TRUE(std::filesystem::is_regular_file(Library()));
    EXPECT_EQ(FileCrc32(Library()), 0u);
    EXPECT_EQ(CheckInstallation(InstallFolder(), "|0|"), Result::ChecksumMismatch);
}

// Lines end in CRLF and Ok has no message; the texts are compared byte for byte.
TEST(InstallationMessage, ExactTexts) {
    EXPECT_EQ(InstallationMessage(InstallationCheckResult::Ok), "");
    EXPECT_EQ(
        InstallationMessage(InstallationCheckResult::PathMissing),
        "Warning : Unable to run application.\r\n"
        "\r\n"
        "Reason : The main path for the application cannot be found. Please re-install the application\r\n"
        "using the original setup files provided by velkarin solutions. (www.velkarin.example)");
    EXPECT_EQ(InstallationMessage(InstallationCheckResult::ChecksumMismatch),
              "Warning : Unable to run application.\r\n"
              "\r\n"
              "Reason : The application/resource file may have been modified or it contains a virus. Please "
              "re-install\r\n"
              "the application using the original setup files provided by velkarin solutions. "
              "(www.velkarin.example)");
    EXPECT_EQ(InstallationMessage(InstallationCheckResult::LibraryMissing),
              "Warning : Unable to run application.\r\n"
              "\r\n"
              "Reason : The file 'QorvRes32.dll' cannot be found. Please make sure you have this file\r\n"
              "present in the directory you have installed this application.");
}
