// SPDX-License-Identifier: GPL-3.0-or-later
// The hive file dialect against QSettings, which wrote every hive before: what it wrote reads back the same,
// and an edit gives the very bytes it would have written, while lines it never wrote (comments, CR LF, odd
// spacing) stay as they are.

#include "platform/registry/HiveDocument.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <QFile>
#include <QSettings>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirtovan;
using namespace std::string_literals;
using mirtovan::testing::ReadWholeFile;
using mirtovan::testing::TemporaryDirectory;

namespace {

QString Latin1(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Every key QSettings finds in the file, compared with what the strict reader finds.
void ExpectSameReading(const std::string& file, const std::string& label) {
    const HiveDocument hive(ReadWholeFile(file));
    const QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
    ASSERT_EQ(settings.status(), QSettings::NoError) << label;
    const QStringList keys = settings.allKeys();
    ASSERT_FALSE(keys.isEmpty()) << label;
    for (const QString& key : keys) {
        const QByteArray keyBytes = key.toLatin1();
        const HiveValue* value =
            hive.Find(std::string(keyBytes.constData(), static_cast<std::size_t>(keyBytes.size())));
        ASSERT_NE(value, nullptr) << label << ": " << key.toStdString();
        const QVariant expected = settings.value(key);
        EXPECT_EQ(value->IsText, expected.typeId() == QMetaType::QString)
            << label << ": " << key.toStdString();
        if (value->IsText) {
            EXPECT_EQ(Latin1(value->Text), expected.toString()) << label << ": " << key.toStdString();
        }
    }
}

std::string EveryByte() {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// Keys and values as the settings component writes them, and the ones QSettings treats specially.
const std::vector<std::pair<std::string, std::string>> Tricky = {
    {"Software/Velkarin Solutions/Mirtovan/Path", "/opt/mirtovan"},
    {"Software/Velkarin Solutions/Mirtovan/Plugins/Bukhari/Bookmark1", "003 : 077"},
    {"Software/Maker/back\\slash", "C:\\dir\\"},
    {"Software/Maker/caf\xE9", "\xE9t\xE9 \x80\xFF"},
    {"Software/Maker/Empty", ""},
    {"Software/Maker/ lead", " padded "},
    {"Software/Maker/quote", "say \"hi\""},
    {"Software/Maker/marks", "a;b, c=d"},
    {"Software/Maker/controls", "\x01"
                                "a\x1f"
                                "F\x7f\t\r\n1"},
    {"Software/Maker/nul", "a\0b1"s},
    {"Software/Maker/at", "@at"},
    {"Software/Maker/every", EveryByte()},
    {"Software/Maker/Zed", "z"},
    {"Software/Maker/apple", "a"},
    {"Software/Maker/Apple", "A"},
    {"Soft ware/k", "space in the section"},
    {"General/x", "a group called General"},
    {"rootkey", "a key of one name"},
    {"Microsoft/Internet Explorer/PageSetup/header", "&w&bPage &p of &P"},
};

} // namespace

TEST(HiveDocument, WhatQSettingsWroteReadsTheSame) {
    TemporaryDirectory folder;
    const std::string file = (folder.Path() / "written.ini").string();
    {
        QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
        for (const auto& [key, value] : Tricky)
            settings.setValue(Latin1(key), Latin1(value));
        settings.setValue("Types/bytes", QByteArray("abc"));
        settings.setValue("Types/list", QStringList{"a", "b"});
    }
    ExpectSameReading(file, "written by QSettings");
    const HiveDocument hive(ReadWholeFile(file));
    for (const auto& [key, value] : Tricky)
        EXPECT_EQ(hive.Find(key)->Text, value) << key;
}

TEST(HiveDocument, HandWrittenFilesInTheDialectReadAsQSettingsReadsThem) {
    const std::pair<std::string, std::string> files[] = {
        {"spacing and quotes", "[S]\n  a =  plain  \nb=\" padded \"\nc=\"x\"y \nd=\"a\" \"b\"\n"},
        {"escapes", "[S]\na=\\x41\\101\\0\\x31\nb=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\nc=\\x4A\\x4a\n"},
        {"stored types",
         "[S]\na=@@x\nb=@String(a\\0\\x62)\nc=@ByteArray(x)\nd=@Invalid()\ne=x, y\nf=\"x, y\"\n"},
        {"UTF-8", "[S]\na=caf\xC3\xA9\nb=\xC2\x80\xC3\xBF\n"},
        {"CR LF, comments, blank lines", "; made by hand\r\n\r\n[S]\r\n; note\r\na=1\r\n\r\nb=2"},
        {"mark, keys before any section", "\xEF\xBB\xBFtop=1\n[General]\nroot=2\n[%General]\ng=3\n"},
        {"names", "[ S ]\n%7a=1\n%U0041=2\nA\\B%20C=3\n[S\\T]\nu=4\n[Mixed Case]\nName=5\n"},
        {"a key given twice", "[S]\na=first\nb=x\na=last\n"},
        {"equals in a value", "[S]\na=b=c\nb=\"x=y\"\n"},
    };
    // A file of its own per case: QSettings keeps what it read of a file name for the life of the process.
    TemporaryDirectory folder;
    int number = 0;
    for (const auto& [label, bytes] : files)
        ExpectSameReading(folder.Write("hand" + std::to_string(++number) + ".ini", bytes), label);
}

// Each write, made by QSettings on one copy and by the strict writer on the other, gives the same bytes. Each
// QSettings write runs in a process of its own, as every command did, so that its cache of the file plays
// no part.
TEST(HiveDocument, EditsGiveTheBytesQSettingsWrites) {
    TemporaryDirectory folder;
    const std::string theirs = (folder.Path() / "theirs.ini").string();
    std::string ours;
    const auto write = [&](const std::string& key, const std::string& value) {
        const pid_t child = ::fork();
        if (child == 0) {
            {
                QSettings settings(QString::fromStdString(theirs), QSettings::IniFormat);
                settings.setValue(Latin1(key), Latin1(value));
            }
            ::_exit(0);
        }
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        ours = HiveDocument(ours).WithValue(key, value).Bytes();
        EXPECT_EQ(ours, ReadWholeFile(theirs)) << "after writing " << key;
    };
    for (const auto& [key, value] : Tricky)
        write(key, value);
    // Existing values replaced, new ones among existing keys, at a section's start and end, new sections.
    write("Software/Maker/Empty", "now set");
    write("Software/Maker/every", "");
    write("Software/Maker/Banana", "b");
    write("Software/Maker/ a", "first");
    write("Software/Maker/zz", "last");
    write("Aardvark/a", "new section at the end");
    write("rootkey2", "root");
    write("Software/Velkarin Solutions/Mirtovan/ResourceID", "\x93\x01xyz\x7f");
}

TEST(HiveDocument, EditsKeepEveryOtherLineByteForByte) {
    const struct {
        std::string before;
        std::string key;
        std::string value;
        std::string after;
    } cases[] = {
        {"; kept\r\n[S]\r\nb=1 \r\n\r\n[T]\r\nx=2", "S/a", "new",
         "; kept\r\n[S]\r\na=new\r\nb=1 \r\n\r\n[T]\r\nx=2"},
        {"[S]\nb = 1\n  a\t=\"old\"\n", "S/a", "new", "[S]\nb = 1\n  a\t=new\n"},
        {"[S]\nz=1\na=2\n; end of S\n\n[T]\n", "S/m", "3", "[S]\nm=3\nz=1\na=2\n; end of S\n\n[T]\n"},
        {"[S]\nz=1", "S/zz", "2", "[S]\nz=1\nzz=2\n"},
        {"[S]", "S/a", "1", "[S]\na=1\n"},
        {"[S]\na=1\n[T]\nb=1\n[S]\nc=1\n", "S/b", "2", "[S]\na=1\n[T]\nb=1\n[S]\nb=2\nc=1\n"},
        {"top=1\n[S]\na=1\n", "root", "2", "root=2\ntop=1\n[S]\na=1\n"},
        {"\xEF\xBB\xBF", "S/a", "1", "\xEF\xBB\xBF[S]\na=1\n"},
        {"; only a comment", "S/a", "1", "; only a comment\n\n[S]\na=1\n"},
        {"[S]\na=first\na=last\n", "S/a", "new", "[S]\na=first\na=new\n"},
        {"[S]\nx=@ByteArray(abc)\n", "GENERAL/a", "1", "[%47ENERAL]\na=1\n\n[S]\nx=@ByteArray(abc)\n"},
        {"; head\n\n[S]\nx=1\n", "A/a", "1", "; head\n\n[A]\na=1\n\n[S]\nx=1\n"},
        {"top=1\n[S]\nx=1\n", "A/a", "1", "top=1\n[A]\na=1\n\n[S]\nx=1\n"},
        {"[Z]\nz=1\n\n[B]\nb=1\n", "M/m", "1", "[M]\nm=1\n\n[Z]\nz=1\n\n[B]\nb=1\n"},
    };
    for (const auto& c : cases) {
        const std::string after = HiveDocument(c.before).WithValue(c.key, c.value).Bytes();
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(HiveDocument(after).Find(c.key)->Text, c.value) << c.before;
    }
}

TEST(HiveDocument, GroupsAndNormalisedKeys) {
    const HiveDocument hive("[Software]\nMaker\\Product\\Path=1\n[General]\nroot=2\n");
    EXPECT_TRUE(hive.HasGroup(""));
    EXPECT_TRUE(hive.HasGroup("Software"));
    EXPECT_TRUE(hive.HasGroup("Software/Maker"));
    EXPECT_FALSE(hive.HasGroup("Software/Make"));
    EXPECT_FALSE(hive.HasGroup("Software/Maker/Product/Path")); // a value, not a key
    EXPECT_FALSE(hive.HasGroup("root"));
    EXPECT_EQ(hive.Find("root")->Text, "2");
    EXPECT_EQ(hive.Find("software/maker/product/path"), nullptr) << "names keep their case";
    EXPECT_EQ(HiveDocument::NormalisedKey("//a//b/"), "a/b");
    EXPECT_EQ(HiveDocument::NormalisedKey("/"), "");
}
