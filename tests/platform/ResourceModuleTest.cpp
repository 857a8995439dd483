// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ResourceModule.h"
#include "platform/PeImage.h"
#include "platform/ResourceDllWriter.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

// The entries mix letter case and include a byte above 0x7F, a numeric "#7", a name "23" that is
// text because it has no '#', empty content, and Bukhari1 reused under type 10. The reuse is
// allowed because names only need to be unique within a type, as the last test shows.
const std::vector<ResourceEntry> SampleEntries = {
    {"Bukhari1", RT_HTML, "001|first\r\n001|second\r\n"},
    {"styles_css", RT_HTML, "body { color: black }"},
    {"Caf\xE9", RT_HTML, "latin"},
    {"#7", RT_HTML, "seven"},
    {"23", RT_HTML, "twenty-three as text"},
    {"empty", RT_HTML, ""},
    {"Bukhari1", 10, "another type"},
};

// Load writes the bytes over the same lib.dll and records each handle, and TearDown frees every
// one even when an assertion has ended the test early.
class ResourceModuleTest : public ::testing::TestWithParam<PeMachine> {
protected:
    ModuleHandle Load(const std::string& bytes) {
        const ModuleHandle handle = LoadResourceModule(dir.Write("lib.dll", bytes));
        handles.push_back(handle);
        return handle;
    }
    void TearDown() override {
        for (auto handle : handles)
            FreeResourceModule(handle);
    }
    TemporaryDirectory dir;
    std::vector<ModuleHandle> handles;
};

TEST_P(ResourceModuleTest, FindsWhatTheWriterStoredByAnyCase) {
    const std::string dll = BuildResourceDll(SampleEntries, GetParam());
    const auto image = PeImage::Parse(dll);
    ASSERT_TRUE(image);
    // I386 must give a PE32 image and Amd64 a PE32+ image.
    EXPECT_EQ(image->Format(), GetParam() == PeMachine::Amd64 ? PeFormat::Pe32Plus : PeFormat::Pe32);

    const ModuleHandle handle = Load(dll);
    ASSERT_NE(handle, 0u);
    // "23" is found as text while "#23" is not, so only a leading '#' makes a numeric ID. A prefix
    // such as "Bukhari", an empty name, the wrong type, and type 24 all find nothing.
    struct Case {
        std::uint16_t type;
        std::string name;
        std::optional<std::string> expected;
    } cases[] = {
        {RT_HTML, "Bukhari1", "001|first\r\n001|second\r\n"},
        {RT_HTML, "bukhari1", "001|first\r\n001|second\r\n"},
        {RT_HTML, "BUKHARI1", "001|first\r\n001|second\r\n"},
        {RT_HTML, "STYLES_css", "body { color: black }"},
        {RT_HTML, "CAF\xC9", "latin"},
        {RT_HTML, "#7", "seven"},
        {RT_HTML, "7", "seven"},
        {RT_HTML, "23", "twenty-three as text"},
        {RT_HTML, "empty", ""},
        {10, "bukhari1", "another type"},
        {RT_HTML, "Bukhari2", std::nullopt},
        {RT_HTML, "Bukhari", std::nullopt},
        {RT_HTML, "#23", std::nullopt},
        {RT_HTML, "", std::nullopt},
        {10, "styles_css", std::nullopt},
        {24, "Bukhari1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = FindResourceBytes(handle, c.type, c.name);
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.expected)
            << c.type << " " << c.name;
    }
}

// The output must depend only on the set of entries: two builds from the same list, and one from
// the reversed list, give identical bytes, and the size is a whole number of 0x200-byte blocks.
TEST_P(ResourceModuleTest, WriterBytesAreDeterministicAndIndependentOfInputOrder) {
    auto reversed = SampleEntries;
    std::reverse(reversed.begin(), reversed.end());
    const std::string dll = BuildResourceDll(SampleEntries, GetParam());
    EXPECT_EQ(dll, BuildResourceDll(SampleEntries, GetParam()));
    EXPECT_EQ(dll, BuildResourceDll(reversed, GetParam()));
    EXPECT_EQ(dll.size() % 0x200, 0u);
}

TEST_P(ResourceModuleTest, EveryTruncationOpensOrFailsCleanly) {
    const std::string dll = BuildResourceDll(SampleEntries, GetParam());
    const std::string file = dir.Write("cut.dll", dll);
    // From the whole file down to nothing, cutting one byte off at a time.
    for (std::size_t length = dll.size() + 1; length-- > 0;) {
        std::filesystem::resize_file(file, length);
        // The handle may be 0 here. FindResourceBytes accepts 0 and finds nothing (see the handles
        // test), so the lookups still run.
        const ModuleHandle handle = LoadResourceModule(file);
        for (const auto& entry : SampleEntries) {
            // Whatever is still found must be whole: a truncation only ever loses resources.
            if (const auto found = FindResourceBytes(handle, entry.Type, entry.Name)) {
                EXPECT_EQ(*found, entry.Bytes) << "length " << length;
            }
        }
        // Only the whole file is required to still find a resource; shorter files may lose any or
        // all of them.
        if (length == dll.size()) {
            EXPECT_TRUE(FindResourceBytes(handle, RT_HTML, "bukhari1"));
        }
        FreeResourceModule(handle);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, ResourceModuleTest, ::testing::Values(PeMachine::I386, PeMachine::Amd64),
                         [](const auto& info) { return info.param == PeMachine::I386 ? "I386" : "Amd64"; });

// Writes the low width bytes of value in little-endian order; for example, 0x1234 at width 2 gives
// 0x34 then 0x12. It does no bounds check, so offset plus width must lie inside bytes.
void Poke(std::string& bytes, std::size_t offset, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(ResourceModuleDamage, DamagedFieldsGiveCannotOpenOrNotFound) {
    // One resource named "a" in a PE32 file: headers at 0x40, the section table at 0x138, the resource
    // section at 0x200 with its name directory at +24, language directory at +48, name string at +72, data
    // entry at +76.
    const std::string dll = BuildResourceDll({{"a", RT_HTML, "payload"}});
    constexpr std::size_t Rsrc = 0x200;
    struct Patch {
        std::size_t offset;
        std::uint32_t value;
        int width;
    };
    // opens says whether LoadResourceModule must still return a nonzero handle. In every case the
    // lookup of "a" must fail. Damage to the headers stops the load, while damage inside the
    // resource tree only loses the resource, and the self-pointing directories check that the walk
    // ends.
    struct Case {
        const char* what;
        std::vector<Patch> patches;
        bool opens;
    } cases[] = {
        {"PE header offset far beyond the file", {{0x3C, 0xFFFFFFF0, 4}}, false},
        {"PE header offset inside the DOS header", {{0x3C, 0x3E, 4}}, false},
        {"no PE signature", {{0x40, 0x4551, 4}}, false},
        {"unknown optional header", {{0x58, 0x10C, 2}}, false},
        {"section count beyond the file", {{0x46, 0xFFFF, 2}}, false},
        {"optional header beyond the file", {{0x54, 0xFFFF, 2}}, false},
        {"no data directories", {{0xB4, 0, 4}}, true},
        {"resource directory at an unmapped address", {{0xC8, 0x7000, 4}}, true},
        {"section data beyond the file", {{0x14C, 0xFFFFFFF0, 4}}, true},
        {"section data size zero", {{0x148, 0, 4}}, true},
        {"section address at the top of memory", {{0x144, 0xFFFFF000, 4}}, true},
        {"type directory points at itself", {{Rsrc + 20, 0x80000000, 4}}, true},
        {"name directory points at itself", {{Rsrc + 44, 0x80000000 | 24, 4}}, true},
        {"language level points at a directory", {{Rsrc + 68, 0x80000000 | 48, 4}}, true},
        {"name entry points at data, not a directory", {{Rsrc + 44, 76, 4}}, true},
        {"huge entry count, the only entry renamed",
         {{Rsrc + 36, 0xFFFF, 2}, {Rsrc + 40, 0x80000000 | 1000, 4}},
         true},
        {"name string beyond the section", {{Rsrc + 40, 0xFFFFFFFF, 4}}, true},
        {"name string length beyond the section", {{Rsrc + 72, 0xFFFF, 2}}, true},
        {"data address beyond the image", {{Rsrc + 76, 0xFFFFFF00, 4}}, true},
        {"data size beyond the section", {{Rsrc + 80, 0xFFFFFFFF, 4}}, true},
        {"data size one beyond the section", {{Rsrc + 80, 0x200 - 88 + 1, 4}}, true},
    };
    TemporaryDirectory dir;
    // Guards the offsets: the name string must hold a 16-bit count of 1 followed by 'A' in two
    // bytes, showing the name is stored upper-case.
    ASSERT_EQ(dll.substr(Rsrc + 72, 4), std::string("\1\0A\0", 4)) << "the layout this test pokes at moved";
    for (const auto& c : cases) {
        std::string damaged = dll;
        for (const auto& patch : c.patches)
            Poke(damaged, patch.offset, patch.value, patch.width);
        const ModuleHandle handle = LoadResourceModule(dir.Write("damaged.dll", damaged));
        EXPECT_EQ(handle != 0, c.opens) << c.what;
        // Runs even when the handle is 0, which must also find nothing.
        EXPECT_FALSE(FindResourceBytes(handle, RT_HTML, "a")) << c.what;
        FreeResourceModule(handle);
    }

    // An empty resource in a second section whose data lies beyond the end of the file.
    std::string beyond = dll;
    // Raises the section count at 0x46 to 2 and fills the second 40-byte section header at 0x160,
    // setting its address (+12) to 0x5000 and its file offset (+20) near the top of the range. The
    // data entry then points at 0x5000 with size 0. Only the section count is a 2-byte field.
    for (const auto& [offset, value] : {std::pair<std::size_t, std::uint32_t>{0x46, 2},
                                        {0x160 + 12, 0x5000},
                                        {0x160 + 20, 0xFFFFFFF0},
                                        {Rsrc + 76, 0x5000},
                                        {Rsrc + 80, 0}})
        Poke(beyond, offset, value, offset == 0x46 ? 2 : 4);
    const ModuleHandle handle = LoadResourceModule(dir.Write("beyond.dll", beyond));
    ASSERT_NE(handle, 0u);
    // value_or("absent") separates "not found" from "found but empty"; a zero-length resource
    // needs no bytes from the file, so it must be found as "".
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "a").value_or("absent"), "");
    FreeResourceModule(handle);
}

TEST(ResourceModuleHandles, OpenFailuresGiveZeroAndFreedHandlesFindNothing) {
    TemporaryDirectory dir;
    const std::string dll = BuildResourceDll({{"page", RT_HTML, "text"}});
    // A missing file, a directory, an empty file, 200 bytes of text and a FIFO all give 0. The
    // FIFO has no writer, so the load must return without waiting on it.
    EXPECT_EQ(LoadResourceModule((dir.Path() / "missing.dll").string()), 0u);
    EXPECT_EQ(LoadResourceModule(dir.Path().string()), 0u);
    EXPECT_EQ(LoadResourceModule(dir.Write("empty.dll", "")), 0u);
    EXPECT_EQ(LoadResourceModule(dir.Write("text.dll", std::string(200, 'x'))), 0u);
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.dll").c_str(), 0600), 0);
    EXPECT_EQ(LoadResourceModule((dir.Path() / "fifo.dll").string()), 0u);
    // Handle 0 is accepted by both FindResourceBytes and FreeResourceModule.
    EXPECT_FALSE(FindResourceBytes(0, RT_HTML, "page"));
    FreeResourceModule(0);

    const ModuleHandle first = LoadResourceModule(dir.Write("first.dll", dll));
    // second.dll is written only if the first load worked; otherwise "" is loaded, which gives 0,
    // and the assertion below stops the test.
    const ModuleHandle second = LoadResourceModule(first ? dir.Write("second.dll", dll) : "");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    // Two loads of the same bytes give distinct handles. Freeing one leaves the other usable, and
    // the freed handle finds nothing.
    EXPECT_NE(first, second);
    FreeResourceModule(first);
    EXPECT_FALSE(FindResourceBytes(first, RT_HTML, "page"));
    EXPECT_EQ(FindResourceBytes(second, RT_HTML, "page"), "text");
    FreeResourceModule(second);
}

// An empty name, names that differ only in case within one type, and "#5" with "#05" (the same
// number) are rejected with invalid_argument. The same name under two types is accepted.
TEST(ResourceDllWriter, RefusesNamesItCannotStore) {
    EXPECT_THROW(BuildResourceDll({{"", RT_HTML, "x"}}), std::invalid_argument);
    EXPECT_THROW(BuildResourceDll({{"Page", RT_HTML, "x"}, {"PAGE", RT_HTML, "y"}}), std::invalid_argument);
    EXPECT_THROW(BuildResourceDll({{"#5", RT_HTML, "x"}, {"#05", RT_HTML, "y"}}), std::invalid_argument);
    EXPECT_NO_THROW(BuildResourceDll({{"Page", RT_HTML, "x"}, {"PAGE", 10, "y"}}));
}

} // namespace
