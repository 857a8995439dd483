// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/RegistryHive.h"
#include "support/ChildProcess.h"
#include "support/RunCommand.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "support/ThrowAwayUser.h"

#include <QProcess>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

using namespace mirtovan;
using mirtovan::testing::ReadWholeFile;
using mirtovan::testing::ScopedEnvironmentVariable;

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Each test starts with the location variables unset and gets them back afterwards.
class RegistryHiveTest : public ::testing::Test {
protected:
    // Gives a path inside the fixture's own temporary folder; nothing is created there until a
    // hive or WriteFile needs it.
    std::string Folder(const std::string& name) const { return (temp.Path() / name).string(); }
    // Writes the bytes exactly as given, with NUL, CR and bytes above 127 passing through
    // unchanged because the stream is binary. It creates any missing parent folders first and
    // returns the file name so that a call can be nested, as the resize in the size case does.
    std::string WriteFile(const std::string& fileName, std::string_view bytes) const {
        fs::create_directories(fs::path(fileName).parent_path());
        std::ofstream(fileName, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return fileName;
    }

    mirtovan::testing::TemporaryDirectory temp;
    // Set to nullopt, each variable starts unset, so hive locations come only from the folder a
    // test passes or from the values a test sets itself. From the location test:
    // MIRTOVAN_REGISTRY_DIR puts hives directly in that folder, XDG_CONFIG_HOME puts them under
    // its mirtovan folder, and XDG_CONFIG_DIRS lists machine folders.
    ScopedEnvironmentVariable registryFolder{"MIRTOVAN_REGISTRY_DIR", std::nullopt};
    ScopedEnvironmentVariable configHome{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnvironmentVariable configDirs{"XDG_CONFIG_DIRS", std::nullopt};
};

// What the call raised, or nothing; run in a child process so that a call that blocks (on a FIFO, say) is
// reported as a failure rather than hanging the test. A child still running after limit is killed.
std::optional<std::string> RaisedInChild(const std::function<void()>& call, std::chrono::milliseconds limit) {
    // InChildProcess gives nullopt when the child gives no answer within the limit, so callers
    // tell "no answer" apart from "(nothing raised)". Only RegistryError is caught and turned into
    // its message.
    return mirtovan::testing::InChildProcess(
        [&call] {
            try {
                call();
            } catch (const RegistryError& error) {
                return std::string(error.what());
            }
            return std::string("(nothing raised)");
        },
        limit);
}

} // namespace

// With a fresh folder and no file yet, the root key already counts as existing, and a missing
// value reads as an empty string rather than raising.
TEST_F(RegistryHiveTest, WritesCreateKeysAndReadsFindThem) {
    RegistryHive hive(TRootKey::HKeyLocalMachine, Folder("reg"));
    EXPECT_TRUE(hive.KeyExists(""));
    EXPECT_FALSE(hive.KeyExists("\\Software\\Maker\\"));
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), "");

    // A single write creates every key on the way down, so Software and Software\Maker exist
    // afterwards although neither was written to directly.
    hive.WriteValue("\\Software\\Maker\\Product\\ Plugins\\", "Bookmark 1", "001 : 002");
    EXPECT_TRUE(hive.KeyExists("\\Software\\Maker\\"));
    EXPECT_TRUE(hive.KeyExists("Software\\Maker\\Product")); // outer backslashes are optional
    EXPECT_TRUE(hive.KeyExists("\\Software\\Maker\\Product\\ Plugins\\"));
    EXPECT_FALSE(
        hive.KeyExists("\\Software\\Maker\\Product\\Plugins\\")); // a leading blank is part of the name
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\Product\\ Plugins\\", "Bookmark 1"), "001 : 002");
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\Product\\ Plugins\\", "Bookmark 2"), "");

    hive.WriteValue("\\Software\\Maker\\", "Empty", "");
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Empty"), "");
    // Each root key has its own file, named after the key, directly inside the folder that was
    // passed in.
    EXPECT_EQ(hive.FileName(), Folder("reg") + "/HKEY_LOCAL_MACHINE.ini");

    // A second hive object, as another process would, reads what was saved.
    EXPECT_EQ(RegistryHive(TRootKey::HKeyLocalMachine, Folder("reg"))
                  .ReadValue("\\Software\\Maker\\Product\\ Plugins", "Bookmark 1"),
              "001 : 002");
    // The same folder under another root key reads another file, so nothing written for
    // HKEY_LOCAL_MACHINE shows up here.
    EXPECT_FALSE(RegistryHive(TRootKey::HKeyCurrentUser, Folder("reg")).KeyExists("\\Software\\Maker\\"));
}

// Every byte from 1 to 255, together with the values that QSettings treats specially, must come
// back unchanged through the file.
TEST_F(RegistryHiveTest, EveryByteValueSurvives) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const std::string tricky[] = {everyByte,
                                  std::string("a\0b", 3),
                                  "@ByteArray(x)",
                                  "a, b",
                                  "\"quoted\"",
                                  " padded ",
                                  "line\r\nbreak",
                                  "@@",
                                  "x;y=z",
                                  "\x01"
                                  "1f",
                                  "C:\\dir\\",
                                  std::string("\0", 1),
                                  "\t tab \t",
                                  "\xE9t\xE9"};
    {
        // This object goes out of scope before reading, so the reads below come from the file
        // through a new object and not from anything cached in memory.
        RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
        int n = 0;
        for (const std::string& value : tricky)
            hive.WriteValue("\\Key\\", "v" + std::to_string(++n), value);
    }
    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
    int n = 0;
    for (const std::string& value : tricky)
        EXPECT_EQ(hive.ReadValue("\\Key\\", "v" + std::to_string(++n)), value) << n;
}

// Each raw value on the left is one that QSettings reads as a byte array, a variant or a list, and
// the quoted form is read as text. Only text can be returned as a string, so the other values
// raise instead of being changed into text.
TEST_F(RegistryHiveTest, ValueThatIsNotTextRaises) {
    WriteFile(Folder("reg") + "/HKEY_CURRENT_USER.ini", "[Key]\n"
                                                        "bytes=@ByteArray(abc)\n"
                                                        "number=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                                                        "list=a, b\n"
                                                        "text=plain\n"
                                                        "quoted=\"a, b\"\n");
    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
    EXPECT_THROW(hive.ReadValue("\\Key\\", "bytes"), RegistryError);
    EXPECT_THROW(hive.ReadValue("\\Key\\", "number"), RegistryError);
    EXPECT_THROW(hive.ReadValue("\\Key\\", "list"), RegistryError);
    EXPECT_EQ(hive.ReadValue("\\Key\\", "text"), "plain");
    EXPECT_EQ(hive.ReadValue("\\Key\\", "quoted"), "a, b");
    // Values that are not text stay as they are when others are written.
    hive.WriteValue("\\Key\\", "text", "changed");
    EXPECT_THROW(hive.ReadValue("\\Key\\", "bytes"), RegistryError);
    EXPECT_NE(ReadWholeFile(hive.FileName()).find("number=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"),
              std::string::npos);
}

TEST_F(RegistryHiveTest, WriteThatTheFileSystemRefusesRaises) {
    // A regular file stands where the hive folder should be, so the folder cannot be created and
    // the write must raise instead of failing quietly.
    WriteFile(Folder("not-a-folder"), "a file where the hive folder should be");
    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("not-a-folder"));
    EXPECT_THROW(hive.WriteValue("\\Key\\", "name", "value"), RegistryError);
}

// Each file would lose something if it were rewritten: reads and writes refuse it with its line, and it is
// left byte for byte as it was.
TEST_F(RegistryHiveTest, DamagedHivesAreRefusedAndLeftByteIdentical) {
    // Builds 256 bytes that include control characters and NUL, for the two binary cases below.
    std::string binary;
    for (int b = 0; b < 256; ++b)
        binary += static_cast<char>(b * 37 + 11);
    const struct {
        std::string name;
        std::string bytes;
        std::string expected; // "line N: reason"
    } cases[] = {
        {"line without =", "[Software]\nthis line has no equals sign\nOther=1\n",
         "line 2: a line without \"=\""},
        {"NUL line", "[Key]\nname=kept\n\0\0\0\n"s, "line 3: a NUL byte"},
        {"binary bytes", "[Key]\nname=" + binary + "\n", "line 2: a control character"},
        {"control byte", "[Key]\n\x01 a line that is no value\n", "line 2: a control character"},
        {"random binary file", binary, "line 1: a control character"},
        {"cut mid-key", "[Software]\nVelkarin%20Solutions\\Mirtovan\\Path=/opt/m\nVelkarin%20Solu",
         "line 3: a line without \"=\""},
        {"cut mid-section", "[Key]\nname=kept\n[Softw", "line 3: a section line without \"]\""},
        {"UTF-16 text", "\xFF\xFE[\0K\0e\0y\0]\0\n\0"s, "line 1: UTF-16 text"},
        {"UTF-16 without mark", "[\0K\0e\0y\0]\0\n\0"s, "line 1: a NUL byte"},
        {"unknown escape", "[Key]\nname=a\\qb\n", "line 2: an unknown escape \"\\q\""},
        {"hex escape without digits", "[Key]\nname=a\\x\n", "line 2: a \"\\x\" without hex digits"},
        {"escape beyond a byte", "[Key]\nname=\\x100\n", "line 2: a character beyond single-byte text"},
        {"open quote", "[Key]\nname=\"abc\nother=1\n", "line 2: a quote that is not closed"},
        {"continued line", "[Key]\nname=abc\\\nother=1\n", "line 2: a value that goes on to the next line"},
        {"comment after a value", "[Key]\nname=abc ; note\n", "line 2: a \";\" outside quotes"},
        {"not UTF-8", "[Key]\nname=caf\xE9\n", "line 2: text that is not UTF-8"},
        {"beyond single-byte", "[Key]\nname=\xE6\x97\xA5\n", "line 2: a character beyond single-byte text"},
        {"hash comment", "# settings\n[Key]\nname=1\n", "line 1: a line without \"=\""},
        {"text after section", "[Key] x\nname=1\n", "line 1: text after a section line's \"]\""},
        {"bad name escape", "[Key]\nna%zzme=1\n", "line 2: a \"%\" that starts no escape"},
        {"empty name part", "[Key]\na\\\\b=1\n", "line 2: a name with an empty part"},
        {"lone carriage return", "[Key]\rname=1\r", "line 1: a control character"},
    };
    // Every case reuses this one file, rewritten by WriteFile, so each case sees only its own
    // bytes.
    const std::string file = Folder("reg") + "/HKEY_CURRENT_USER.ini";
    for (const auto& c : cases) {
        WriteFile(file, c.bytes);
        // Reads and writes share this part of the message; the line number counts lines from 1,
        // and a lone CR does not end a line, as the last case shows.
        const std::string expected = "The registry file " + file + " is damaged at " + c.expected + ".";
        RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
        try {
            // Writing two values at once is refused as a whole; the write adds the sentence that
            // nothing was written.
            hive.WriteValues("\\Key\\", {{"name", "new"}, {"other", "new"}});
            ADD_FAILURE() << c.name << ": the write was not refused";
        } catch (const RegistryError& error) {
            EXPECT_EQ(std::string(error.what()),
                      expected + " Nothing was written; repair or remove the file.")
                << c.name;
        }
        // A refusal must not touch the file, not even to normalise it, because a rewrite would
        // lose whatever the reader could not understand.
        EXPECT_EQ(ReadWholeFile(file), c.bytes) << c.name;
        try {
            // The read gives the damage message without the write's closing sentence.
            hive.ReadValue("\\Key\\", "name");
            ADD_FAILURE() << c.name << ": the read was not refused";
        } catch (const RegistryError& error) {
            EXPECT_EQ(std::string(error.what()), expected) << c.name;
        }
        // KeyExists reads the file too, so it raises instead of answering false.
        EXPECT_THROW(hive.KeyExists("\\Key\\"), RegistryError) << c.name;
    }
}

// A hive or lock file that is not a regular file is refused at once, named, never opened for a blocking read.
TEST_F(RegistryHiveTest, HiveOrLockThatIsNotARegularFileIsRefusedAtOnce) {
    const std::string reg = Folder("reg");
    fs::create_directories(reg);
    const std::string hiveFile = reg + "/HKEY_LOCAL_MACHINE.ini";
    const std::string lockFile = hiveFile + ".lock";
    // Each call builds a new hive object, so nothing is carried over between cases.
    const auto write = [&] { RegistryHive(TRootKey::HKeyLocalMachine, reg).WriteValue("\\Key\\", "a", "1"); };
    const auto read = [&] { RegistryHive(TRootKey::HKeyLocalMachine, reg).ReadValue("\\Key\\", "a"); };
    // remove_all is used because a case may have left a folder; on a link it removes the link and
    // leaves the target alone.
    const auto reset = [&] {
        fs::remove_all(hiveFile);
        fs::remove_all(lockFile);
    };
    const struct {
        std::string name;
        std::function<void()> make;
        std::function<void()> call;
        std::string expected;
    } cases[] = {
        {"FIFO hive, write", [&] { ::mkfifo(hiveFile.c_str(), 0600); }, write,
         "The registry file " + hiveFile + " is a FIFO, not a regular file; it was not opened."},
        {"FIFO hive, read", [&] { ::mkfifo(hiveFile.c_str(), 0600); }, read,
         "The registry file " + hiveFile + " is a FIFO, not a regular file; it was not opened."},
        {"folder hive, read", [&] { fs::create_directory(hiveFile); }, read,
         "The registry file " + hiveFile + " is a folder, not a regular file; it was not opened."},
        {"link to a device", [&] { fs::create_symlink("/dev/null", hiveFile); }, write,
         "The registry file " + hiveFile + " is a device, not a regular file; it was not opened."},
        {"folder lock file", [&] { fs::create_directory(lockFile); }, write,
         "The registry lock file " + lockFile + " is a folder, not a regular file; it was not opened."},
        {"FIFO lock file", [&] { ::mkfifo(lockFile.c_str(), 0600); }, write,
         "The registry lock file " + lockFile + " is a FIFO, not a regular file; it was not opened."},
        {"link to nothing", [&] { fs::create_symlink(reg + "/missing/x.ini", hiveFile); }, write,
         "The registry file " + hiveFile +
             " is a link that leads to no file (No such file or directory); it "
             "was left unchanged."},
        {"too large", [&] { fs::resize_file(WriteFile(hiveFile, "[Key]\na=1\n"), 17 * 1024 * 1024); }, read,
         "The registry file " + hiveFile +
             " is too large (17825792 bytes; a registry file holds at most 16 MB); "
             "it was not read."},
    };
    for (const auto& c : cases) {
        reset();
        c.make();
        // Opening a FIFO for reading blocks until a writer appears. Running the call in a child
        // with a one-second limit turns such a block into a missing answer instead of a hang.
        const auto raised = RaisedInChild(c.call, std::chrono::seconds(1));
        ASSERT_TRUE(raised) << c.name << ": no answer within a second";
        EXPECT_EQ(*raised, c.expected) << c.name;
    }
    // Clears the last case's FIFO, folder or link from the temporary folder.
    reset();
}

TEST_F(RegistryHiveTest, LinkedHiveIsFollowedAndStaysALink) {
    // The mode is set before the write so that the check below can show it is kept after the file
    // is replaced.
    const std::string target = WriteFile(Folder("elsewhere") + "/settings.ini", "[Key]\nold=1\n");
    ::chmod(target.c_str(), 0640);
    fs::create_directories(Folder("reg"));
    const std::string link = Folder("reg") + "/HKEY_CURRENT_USER.ini";
    // The link is relative, so it resolves against the reg folder: reg/../elsewhere/settings.ini.
    fs::create_symlink("../elsewhere/settings.ini", link);

    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
    // "old" already exists and "new" is added; the expected bytes put "new" before it, in name
    // order.
    hive.WriteValues("\\Key\\", {{"new", "2"}, {"old", "3"}});
    // The save replaces the target the link leads to, so the link itself is not overwritten by a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), "[Key]\nnew=2\nold=3\n");
    EXPECT_EQ(hive.ReadValue("\\Key\\", "new"), "2");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0640)) << "the mode is kept";
    // The lock goes next to the resolved target and not next to the link.
    EXPECT_TRUE(fs::exists(target + ".lock")) << "the lock is beside the file that is replaced";
}

// A save removes what killed saves of its own file left, and nothing that only looks alike.
TEST_F(RegistryHiveTest, SaveRemovesTheTemporaryFilesOfKilledSavesOnly) {
    const std::string reg = Folder("reg");
    const std::string hiveFile = WriteFile(reg + "/HKEY_LOCAL_MACHINE.ini", "[Key]\na=1\n");
    // A name counts as a killed save's file only when it is the hive's own file name plus
    // ".saving-" plus exactly six letters or digits, as mkostemp makes them.
    const std::vector<std::string> removed{"HKEY_LOCAL_MACHINE.ini.saving-a8Zk3q",
                                           "HKEY_LOCAL_MACHINE.ini.saving-000000"};
    const std::vector<std::string> kept{
        "HKEY_LOCAL_MACHINE.ini.backup",          // the user's own
        "HKEY_LOCAL_MACHINE.ini.saving-a8Zk3",    // too short
        "HKEY_LOCAL_MACHINE.ini.saving-a8Zk3q.x", // more after it
        "HKEY_LOCAL_MACHINE.ini.saving-a8Z.3q",   // not mkostemp's letters
        "HKEY_CURRENT_USER.ini.saving-a8Zk3q",    // another hive's
        "HKEY_LOCAL_MACHINE.ini.saving-folder",   // a folder
        "HKEY_LOCAL_MACHINE.ini.saving-linked",   // a link: the file it leads to stays too
    };
    for (const std::string& name : removed)
        WriteFile(reg + "/" + name, "[Key]\na=0\n");
    for (const std::string& name : kept) {
        if (name.ends_with("folder"))
            fs::create_directory(reg + "/" + name);
        else if (name.ends_with("linked"))
            fs::create_symlink(hiveFile, reg + "/" + name);
        else
            WriteFile(reg + "/" + name, "mine");
    }
    // One ordinary write triggers the cleanup; the hive file itself is then saved with the new
    // value.
    RegistryHive(TRootKey::HKeyLocalMachine, reg).WriteValue("\\Key\\", "a", "2");
    for (const std::string& name : removed)
        EXPECT_FALSE(fs::exists(reg + "/" + name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(fs::symlink_status(reg + "/" + name))) << name;
    EXPECT_EQ(ReadWholeFile(hiveFile), "[Key]\na=2\n");
}

// A write follows a link only in the writer's own folder, and only the writer's link; it never creates a file
// through a link. As root, the folder of another account: a link planted there leads nowhere that root
// writes.
TEST_F(RegistryHiveTest, WriteFollowsNoLinkThatAnotherUserControls) {
    const std::string reg = Folder("reg");
    fs::create_directories(reg);
    const std::string hiveFile = reg + "/HKEY_LOCAL_MACHINE.ini";
    const std::string lockFile = hiveFile + ".lock";
    // Root's own files elsewhere, which a link in the folder points at.
    const std::string rootOnly = WriteFile(Folder("private") + "/secret.ini", "[Secret]\nkey=1\n");
    ::chmod(Folder("private").c_str(), 0700);
    ::chmod(rootOnly.c_str(), 0600);
    // Nothing may ever be created at this path. If it exists after a case, a write went through a
    // link that leads nowhere.
    const std::string missing = Folder("private") + "/created";
    const auto write = [&] { RegistryHive(TRootKey::HKeyLocalMachine, reg).WriteValue("\\Key\\", "a", "1"); };
    // Builds the refusal message for a hive or lock link in a folder another account controls.
    const auto untrusted = [](const std::string& what, const std::string& path) {
        return "The registry " + what + " " + path +
               " is a link that another user could have made (its folder or the link is not yours); it was "
               "not "
               "followed, and nothing was written.";
    };
    // The "nobody" account stands in as the other account. Cases marked othersFolder run only when
    // running as root and that account exists.
    const passwd* other = ::getpwnam("nobody");
    const bool asRoot = ::geteuid() == 0 && other;
    // Zero is only a fallback; it is used only in cases that are skipped when there is no other
    // account.
    const uid_t otherUser = other ? other->pw_uid : 0;
    const uid_t self = ::geteuid();

    const struct Case {
        std::string name;
        bool othersFolder; // the folder belongs to another account (run as root only)
        std::string link;  // hiveFile or lockFile, made a link to target
        std::string target;
        uid_t linkOwner;
        std::string expected; // what the write raises, or "(nothing raised)"
    } cases[] = {
        {"own folder, lock linked to nothing", false, lockFile, missing, self,
         "The registry lock file " + lockFile +
             " is a link that leads to no file; no file is created through a link, and nothing was written."},
        {"other's folder, no link", true, "", "", otherUser, "(nothing raised)"},
        {"other's folder, their hive link to a root-only file", true, hiveFile, rootOnly, otherUser,
         untrusted("file", hiveFile)},
        {"other's folder, root's own hive link", true, hiveFile, rootOnly, self, untrusted("file", hiveFile)},
        {"other's folder, their lock link to nothing", true, lockFile, missing, otherUser,
         untrusted("lock file", lockFile)},
        {"other's folder, their lock link to a root-only file", true, lockFile, rootOnly, otherUser,
         untrusted("lock file", lockFile)},
    };
    for (const Case& c : cases) {
        if (c.othersFolder && !asRoot)
            continue;
        // rootOnly + ".lock" is removed as well, since a lock link into the private folder would
        // leave a lock file beside the root-only file.
        for (const std::string& file : {hiveFile, lockFile, missing, rootOnly + ".lock"})
            fs::remove(file);
        // Hands the reg folder to the other account, or back to the running one; gid -1 keeps the
        // group as it is.
        ASSERT_EQ(::chown(reg.c_str(), c.othersFolder ? otherUser : self, static_cast<gid_t>(-1)), 0);
        if (!c.link.empty()) {
            fs::create_symlink(c.target, c.link);
            // lchown changes the owner of the link itself, not of the file it leads to, and the
            // check is based on that owner.
            ASSERT_EQ(::lchown(c.link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
        }
        // Runs in a child with a limit, as in the non-regular-file cases, so a write that blocks
        // shows up as a failure.
        const auto raised = RaisedInChild(write, std::chrono::seconds(5));
        ASSERT_TRUE(raised) << c.name;
        EXPECT_EQ(*raised, c.expected) << c.name;
        // The root-only file must keep its bytes whatever the outcome.
        EXPECT_EQ(ReadWholeFile(rootOnly), "[Secret]\nkey=1\n") << c.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(missing)))
            << c.name << ": a file was created through a link";
        EXPECT_FALSE(fs::exists(rootOnly + ".lock")) << c.name;
    }
    // Gives the reg folder back to the running account after the last case.
    ASSERT_EQ(::chown(reg.c_str(), self, static_cast<gid_t>(-1)), 0);
}

// A link on the way to the settings folder is followed when it is the writer's own. As root, with the
// settings folder of a home that another user owns, a link that user made (the settings folder itself, or a
// folder above it, leading to a folder of root's) is refused, and nothing is written where it leads.
TEST_F(RegistryHiveTest, WriteFollowsNoLinkOnTheWayThatAnotherUserMade) {
    fs::create_directories(Folder("own/real"));
    fs::create_directory_symlink("real", Folder("own/linked"));
    // The writer's own link on the way to the settings folder is followed, and the hive lands in
    // the real folder.
    RegistryHive(TRootKey::HKeyCurrentUser, Folder("own/linked")).WriteValue("\\Key\\", "a", "1");
    EXPECT_EQ(ReadWholeFile(Folder("own/real") + "/HKEY_CURRENT_USER.ini"), "[Key]\na=1\n");

    const mirtovan::testing::ThrowAwayUser other;
    // Without a second account made for the run there is no one else's link to refuse, so the rest
    // is skipped with the reason.
    if (!other.Made())
        GTEST_SKIP() << other.WhyNone();
    const std::string rootOnly = Folder("root only");
    // The mirtovan subfolder exists already, so a followed link would find a folder ready to write
    // into.
    fs::create_directories(rootOnly + "/mirtovan");
    ::chmod(rootOnly.c_str(), 0700);
    const std::string config = Folder("home") + "/.config";
    fs::create_directories(config);
    // Both the home and its .config belong to the other account, as a user's own home would.
    for (const std::string& theirs : {Folder("home"), config})
        ASSERT_EQ(::chown(theirs.c_str(), other.Uid(), other.Gid()), 0);
    const struct {
        std::string Link;   // made by the other user in their home
        std::string Target; // a folder of root's
        std::string SettingsFolder;
    } cases[] = {
        {config + "/mirtovan", rootOnly, config + "/mirtovan"},
        {config + "/above", rootOnly, config + "/above/mirtovan"},
    };
    for (const auto& c : cases) {
        fs::create_directory_symlink(c.Target, c.Link);
        // The link must belong to the other account; a link root made would be root's own.
        ASSERT_EQ(::lchown(c.Link.c_str(), other.Uid(), other.Gid()), 0);
        try {
            RegistryHive(TRootKey::HKeyCurrentUser, c.SettingsFolder).WriteValue("\\Key\\", "a", "1");
            ADD_FAILURE() << c.Link << ": written";
        } catch (const RegistryError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The registry folder " + c.SettingsFolder + " is reached through the link " + c.Link +
                          ", which another user could have made (it or its folder is not yours); it was not "
                          "followed, and nothing was written.");
        }
    }
    // Counts every entry below the root-only folder. Exactly one, the mirtovan folder made above,
    // means neither a hive nor a lock file was written through either link.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(rootOnly), fs::recursive_directory_iterator()),
              1)
        << "only its own folder is in the root-only folder";
}

TEST_F(RegistryHiveTest, WriterWaitsForTheLockThenGivesUpWithAClearError) {
    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
    // The first write creates both the hive file and the lock file beside it.
    hive.WriteValue("\\Key\\", "a", "1");
    const std::string lockFile = hive.FileName() + ".lock";
    // flock takes an exclusive lock even on a descriptor opened read-only, so this process holds
    // the lock that the writer needs.
    const int held = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // Released while the writer waits: the write goes through.
    std::thread release([held] {
        // 300 ms is well under the writer's 5000 ms wait, so the writer blocks and then gets the
        // lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::flock(held, LOCK_UN);
    });
    hive.WriteValue("\\Key\\", "a", "2");
    release.join();
    EXPECT_EQ(hive.ReadValue("\\Key\\", "a"), "2");

    // Held for good: the writer gives up, names the file, writes nothing.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const std::string before = ReadWholeFile(hive.FileName());
    try {
        hive.WriteValue("\\Key\\", "a", "3");
        ADD_FAILURE() << "the write did not wait for the lock";
    } catch (const RegistryError& error) {
        EXPECT_EQ(std::string(error.what()), "The registry file " + hive.FileName() +
                                                 " is locked by another program (" + lockFile +
                                                 "); gave up after 5000 ms. Nothing was written.");
    }
    // Giving up writes nothing; the file keeps the bytes from the write that succeeded.
    EXPECT_EQ(ReadWholeFile(hive.FileName()), before);
    ::close(held);
}

TEST_F(RegistryHiveTest, LocationFromTheEnvironment) {
    configHome.Set(Folder("home-config"));
    // With only XDG_CONFIG_HOME set, the file sits in its mirtovan folder.
    EXPECT_EQ(RegistryHive(TRootKey::HKeyCurrentUser).FileName(),
              Folder("home-config") + "/mirtovan/HKEY_CURRENT_USER.ini");
    registryFolder.Set(""); // empty counts as unset
    EXPECT_EQ(RegistryHive(TRootKey::HKeyCurrentUser).FileName(),
              Folder("home-config") + "/mirtovan/HKEY_CURRENT_USER.ini");
    // A non-empty registry folder takes the place of the config folder, and files go directly into
    // it, with no mirtovan folder between.
    registryFolder.Set(Folder("portable"));
    RegistryHive hive(TRootKey::HKeyLocalMachine);
    EXPECT_EQ(hive.FileName(), Folder("portable") + "/HKEY_LOCAL_MACHINE.ini");
    // Writing creates the portable folder, which did not exist.
    hive.WriteValue("\\Software\\", "Path", "/opt/x");
    EXPECT_TRUE(fs::exists(Folder("portable") + "/HKEY_LOCAL_MACHINE.ini"));
}

// HKEY_LOCAL_MACHINE reads the user's own HKEY_LOCAL_MACHINE.ini first and then the machine-wide
// one, value by value rather than file by file.
TEST_F(RegistryHiveTest, LocalMachineReadsFallBackValueByValue) {
    struct Case {
        const char* Name;
        const char* UserHive;                // nullptr: no file
        const char* MachineHive;             // nullptr: no file
        std::optional<std::string> Expected; // nullopt: raises, naming the machine-wide file
    };
    const Case cases[] = {
        {"only in the machine's", nullptr, "[Software]\nMaker\\Path=/opt/machine\n", "/opt/machine"},
        {"only in the user's", "[Software]\nMaker\\Path=/opt/user\n", nullptr, "/opt/user"},
        {"in both: the user's wins", "[Software]\nMaker\\Path=/opt/user\n",
         "[Software]\nMaker\\Path=/opt/machine\n", "/opt/user"},
        {"the user's key without the value", "[Software]\nMaker\\Bookmark1=001 : 002\n",
         "[Software]\nMaker\\Path=/opt/machine\n", "/opt/machine"},
        {"in neither", "[Software]\nMaker\\Bookmark1=001 : 002\n", "[Software]\nMaker\\Other=x\n", ""},
        {"damaged machine's, value in the user's", "[Software]\nMaker\\Path=/opt/user\n", "[Software\n",
         "/opt/user"},
        {"damaged machine's, value not in the user's", "[Software]\nMaker\\Bookmark1=001 : 002\n",
         "[Software\n", std::nullopt},
    };
    int n = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case gets fresh home and machine folders, numbered by n, so no file from an earlier
        // case is seen.
        const std::string home = Folder("home" + std::to_string(n));
        const std::string machine = Folder("machine" + std::to_string(n++));
        configHome.Set(home);
        configDirs.Set(machine);
        const std::string machineFile = machine + "/mirtovan/HKEY_LOCAL_MACHINE.ini";
        if (test.UserHive)
            WriteFile(home + "/mirtovan/HKEY_LOCAL_MACHINE.ini", test.UserHive);
        if (test.MachineHive)
            WriteFile(machineFile, test.MachineHive);
        RegistryHive hive(TRootKey::HKeyLocalMachine);
        // A damaged machine-wide file matters only when the value has to be looked for there; if
        // the user's file answers, it is never reported.
        if (test.Expected) {
            EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), *test.Expected);
        } else {
            try {
                hive.ReadValue("\\Software\\Maker\\", "Path");
                ADD_FAILURE() << "nothing raised";
            } catch (const RegistryError& error) {
                EXPECT_NE(std::string(error.what()).find(machineFile + " is damaged at line 1"),
                          std::string::npos)
                    << error.what();
            }
        }
    }
}

TEST_F(RegistryHiveTest, MachineFoldersAnswerInOrderAndWritesNeverTouchThem) {
    configHome.Set(Folder("home-config"));
    // The folders are taken in order and the relative entry is skipped. For Other\Name the first
    // folder wins; Maker\Path is found only in the second.
    configDirs.Set(Folder("first") + ":relative/ignored:" + Folder("second"));
    const std::string second = WriteFile(Folder("second") + "/mirtovan/HKEY_LOCAL_MACHINE.ini",
                                         "[Software]\nMaker\\Path=/opt/second\nOther\\Name=second\n");
    const std::string first =
        WriteFile(Folder("first") + "/mirtovan/HKEY_LOCAL_MACHINE.ini", "[Software]\nOther\\Name=first\n");
    // This HKEY_CURRENT_USER file in a machine folder is never read, since only HKEY_LOCAL_MACHINE
    // falls back to machine folders.
    WriteFile(Folder("second") + "/mirtovan/HKEY_CURRENT_USER.ini", "[Software]\nMaker\\Path=/opt/user\n");
    const std::string firstBytes = ReadWholeFile(first);
    const std::string secondBytes = ReadWholeFile(second);

    RegistryHive hive(TRootKey::HKeyLocalMachine);
    EXPECT_TRUE(hive.KeyExists("\\Software\\Maker\\"));
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), "/opt/second");
    EXPECT_EQ(hive.ReadValue("\\Software\\Other\\", "Name"), "first");
    EXPECT_EQ(RegistryHive(TRootKey::HKeyCurrentUser).ReadValue("\\Software\\Maker\\", "Path"), "")
        << "only HKEY_LOCAL_MACHINE falls back";

    // Writes go to the user's hive; the machine's other values in that key still answer.
    hive.WriteValue("\\Software\\Maker\\", "Bookmark1", "mine");
    hive.WriteValues("\\Software\\Other\\", {{"Name", "own"}, {"Extra", "x"}});
    EXPECT_EQ(hive.FileName(), Folder("home-config") + "/mirtovan/HKEY_LOCAL_MACHINE.ini");
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Bookmark1"), "mine");
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), "/opt/second");
    EXPECT_EQ(hive.ReadValue("\\Software\\Other\\", "Name"), "own");
    EXPECT_EQ(ReadWholeFile(first), firstBytes);
    EXPECT_EQ(ReadWholeFile(second), secondBytes);
    // No lock files are created next to the machine files, so writes do not even lock them.
    EXPECT_FALSE(fs::exists(first + ".lock"));
    EXPECT_FALSE(fs::exists(second + ".lock"));

    // A registry folder of its own sees nothing of the machine's.
    registryFolder.Set(Folder("portable"));
    EXPECT_FALSE(RegistryHive(TRootKey::HKeyLocalMachine).KeyExists("\\Software\\Other\\"));
}

TEST_F(RegistryHiveTest, TwoProcessesWritingOneHiveLoseNothing) {
    // Each writer program writes 150 values, so 300 in all must be found afterwards.
    const int count = 150;
    const QString folder = QString::fromStdString(Folder("reg"));
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(REGISTRY_HIVE_WRITER), {folder, "first", QString::number(count)});
    second.start(QStringLiteral(REGISTRY_HIVE_WRITER), {folder, "second", QString::number(count)});
    for (QProcess* process : {&first, &second}) {
        // Each writer gets up to 120000 ms; its standard error is shown if it exits with a
        // failure.
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    RegistryHive hive(TRootKey::HKeyLocalMachine, Folder("reg"));
    // A value missing for either prefix would mean one process's save overwrote the other's.
    for (const std::string prefix : {"first", "second"})
        for (int n = 1; n <= count; ++n)
            EXPECT_EQ(hive.ReadValue("\\Software\\Test\\", prefix + std::to_string(n)),
                      "value " + std::to_string(n))
                << prefix << n;
}
