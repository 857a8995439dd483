#include "platform/registry/RegistryHive.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace mirtovan;
using mirtovan::testing::ScopedEnvironmentVariable;

namespace {

// Each test starts with the location variables unset and gets them back afterwards.
class RegistryHiveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    QString Folder(const QString& name) const { return temp.filePath(name); }
    void WriteHiveFile(const QString& fileName, const QByteArray& text) const {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir temp;
    ScopedEnvironmentVariable registryFolder{"MIRTOVAN_REGISTRY_DIR", std::nullopt};
    ScopedEnvironmentVariable configHome{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnvironmentVariable configDirs{"XDG_CONFIG_DIRS", std::nullopt};
};

} // namespace

TEST_F(RegistryHiveTest, WritesCreateKeysAndReadsFindThem) {
    RegistryHive hive(TRootKey::HKeyLocalMachine, Folder("reg"));
    EXPECT_TRUE(hive.KeyExists(""));
    EXPECT_FALSE(hive.KeyExists("\\Software\\Maker\\"));
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), "");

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
    EXPECT_EQ(hive.FileName(), Folder("reg") + "/HKEY_LOCAL_MACHINE.ini");

    // A second hive object, as another process would, reads what was saved.
    EXPECT_EQ(RegistryHive(TRootKey::HKeyLocalMachine, Folder("reg"))
                  .ReadValue("\\Software\\Maker\\Product\\ Plugins", "Bookmark 1"),
              "001 : 002");
    EXPECT_FALSE(RegistryHive(TRootKey::HKeyCurrentUser, Folder("reg")).KeyExists("\\Software\\Maker\\"));
}

TEST_F(RegistryHiveTest, EveryByteValueSurvives) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const std::string tricky[] = {
        everyByte, std::string("a\0b", 3), "@ByteArray(x)", "a, b", "\"quoted\"", " padded ", "line\r\nbreak",
        "@@"};
    {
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

TEST_F(RegistryHiveTest, ValueThatIsNotTextRaises) {
    WriteHiveFile(Folder("reg") + "/HKEY_CURRENT_USER.ini", "[Key]\n"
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
}

TEST_F(RegistryHiveTest, WriteThatTheFileSystemRefusesRaises) {
    WriteHiveFile(Folder("not-a-folder"), "a file where the hive folder should be");
    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("not-a-folder"));
    EXPECT_THROW(hive.WriteValue("\\Key\\", "name", "value"), RegistryError);
}

TEST_F(RegistryHiveTest, DamagedHiveIsReadButNeverRewritten) {
    const QByteArray damaged = "[Key]\nname=kept\n[broken\n\x01 a line that is no value\n";
    WriteHiveFile(Folder("reg") + "/HKEY_CURRENT_USER.ini", damaged);
    RegistryHive hive(TRootKey::HKeyCurrentUser, Folder("reg"));
    EXPECT_EQ(hive.ReadValue("\\Key\\", "name"), "kept");
    EXPECT_THROW(hive.WriteValue("\\Key\\", "other", "value"), RegistryError);
    QFile file(Folder("reg") + "/HKEY_CURRENT_USER.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(RegistryHiveTest, LocationFromTheEnvironment) {
    configHome.Set(Folder("home-config").toStdString());
    EXPECT_EQ(RegistryHive(TRootKey::HKeyCurrentUser).FileName(),
              Folder("home-config") + "/mirtovan/HKEY_CURRENT_USER.ini");
    registryFolder.Set(""); // empty counts as unset
    EXPECT_EQ(RegistryHive(TRootKey::HKeyCurrentUser).FileName(),
              Folder("home-config") + "/mirtovan/HKEY_CURRENT_USER.ini");
    registryFolder.Set(Folder("portable").toStdString());
    RegistryHive hive(TRootKey::HKeyLocalMachine);
    EXPECT_EQ(hive.FileName(), Folder("portable") + "/HKEY_LOCAL_MACHINE.ini");
    hive.WriteValue("\\Software\\", "Path", "/opt/x");
    EXPECT_TRUE(QFile::exists(Folder("portable") + "/HKEY_LOCAL_MACHINE.ini"));
}

TEST_F(RegistryHiveTest, LocalMachineReadsFallBackToTheMachineHive) {
    configHome.Set(Folder("home-config").toStdString());
    configDirs.Set((Folder("first") + ":relative/ignored:" + Folder("second")).toStdString());
    WriteHiveFile(Folder("second") + "/mirtovan/HKEY_LOCAL_MACHINE.ini",
                  "[Software]\nMaker\\Path=/opt/second\n"
                  "Other\\Name=second\n");
    WriteHiveFile(Folder("first") + "/mirtovan/HKEY_LOCAL_MACHINE.ini", "[Software]\nOther\\Name=first\n");
    WriteHiveFile(Folder("second") + "/mirtovan/HKEY_CURRENT_USER.ini",
                  "[Software]\nMaker\\Path=/opt/user\n");

    RegistryHive hive(TRootKey::HKeyLocalMachine);
    EXPECT_TRUE(hive.KeyExists("\\Software\\Maker\\"));
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), "/opt/second");
    EXPECT_EQ(hive.ReadValue("\\Software\\Other\\", "Name"),
              "first"); // the first folder that has the key wins
    EXPECT_EQ(RegistryHive(TRootKey::HKeyCurrentUser).ReadValue("\\Software\\Maker\\", "Path"), "");

    // Writes go to the user's hive, whose key then hides the machine's whole key.
    hive.WriteValue("\\Software\\Maker\\", "Other", "mine");
    EXPECT_EQ(hive.FileName(), Folder("home-config") + "/mirtovan/HKEY_LOCAL_MACHINE.ini");
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Other"), "mine");
    EXPECT_EQ(hive.ReadValue("\\Software\\Maker\\", "Path"), "");
    EXPECT_EQ(hive.ReadValue("\\Software\\Other\\", "Name"), "first");

    // A registry folder of its own sees nothing of the machine's.
    registryFolder.Set(Folder("portable").toStdString());
    EXPECT_FALSE(RegistryHive(TRootKey::HKeyLocalMachine).KeyExists("\\Software\\Other\\"));
}

TEST_F(RegistryHiveTest, TwoProcessesWritingOneHiveLoseNothing) {
    const int count = 150;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(REGISTRY_HIVE_WRITER), {Folder("reg"), "first", QString::number(count)});
    second.start(QStringLiteral(REGISTRY_HIVE_WRITER), {Folder("reg"), "second", QString::number(count)});
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    RegistryHive hive(TRootKey::HKeyLocalMachine, Folder("reg"));
    for (const std::string prefix : {"first", "second"})
        for (int n = 1; n <= count; ++n)
            EXPECT_EQ(hive.ReadValue("\\Software\\Test\\", prefix + std::to_string(n)),
                      "value " + std::to_string(n))
                << prefix << n;
}
