// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-checks with real peers: our reader on DLLs that the mingw resource compiler and linker make, and
// Python's pefile on DLLs that our writer makes. A peer that is not installed skips its test.

#include "platform/ResourceDllWriter.h"
#include "platform/ResourceModule.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// prefix starts the mingw tool names; name becomes the instance's test name.
struct Toolchain {
    std::string prefix;
    const char* name;
};

class WindresDll : public ::testing::TestWithParam<Toolchain> {};

// Builds a DLL with the real windres and ld, then reads it back with our loader.
TEST_P(WindresDll, ReaderFindsEveryResourceByAnyCase) {
    const std::string windres = GetParam().prefix + "-windres";
    const std::string ld = GetParam().prefix + "-ld";
    if (!HaveProgram(windres) || !HaveProgram(ld))
        GTEST_SKIP() << windres << " or " << ld << " is not installed";

    TemporaryDirectory dir;
    dir.Write("book.htm", "001|001|First record\r\n001|002|Second record\r\n");
    dir.Write("style.htm", "body { font-family: Verdana }");
    dir.Write("seven.htm", "numbered");
    dir.Write("other.bin", "not a page");
    // Each .rc line gives a name, a type and a file. Type 23 is RT_HTML, "7" is a numeric ID, and
    // Bukhari2 is stored under type 10 so that it is absent from RT_HTML.
    dir.Write("lib.rc", "Bukhari1 23 \"book.htm\"\n"
                        "styles_css 23 \"style.htm\"\n"
                        "7 23 \"seven.htm\"\n"
                        "Bukhari2 10 \"other.bin\"\n");
    // The resource file needs no preprocessing, and the mingw C compiler that windres would run is not
    // needed.
    const CommandResult built =
        RunCommand("cd '" + dir.Path().string() + "' && " + windres +
                   " --preprocessor=cat lib.rc -O coff -o lib.o && " + ld + " --dll -e 0 -o lib.dll lib.o");
    ASSERT_EQ(built.ExitCode, 0) << built.Output;

    const ModuleHandle handle = LoadResourceModule((dir.Path() / "lib.dll").string());
    // A handle of 0 means the DLL could not be opened.
    ASSERT_NE(handle, 0u);
    struct Case {
        std::string name;
        std::optional<std::string> expected;
    } cases[] = {
        {"Bukhari1", "001|001|First record\r\n001|002|Second record\r\n"},
        {"bukhari1", "001|001|First record\r\n001|002|Second record\r\n"},
        {"BUKHARI1", "001|001|First record\r\n001|002|Second record\r\n"},
        {"Styles_CSS", "body { font-family: Verdana }"},
        {"#7", "numbered"},
        {"7", "numbered"},
        {"Bukhari2", std::nullopt}, // another type
        {"Bukhari3", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = FindResourceBytes(handle, RT_HTML, c.name);
        // Copies what was found into a std::string so that both sides compare as
        // std::optional<std::string>, with nullopt standing for absent.
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.expected) << c.name;
    }
    // The type-10 resource is found when asked for by its own type, in lower case.
    EXPECT_EQ(FindResourceBytes(handle, 10, "bukhari2"), "not a page");
    FreeResourceModule(handle);
}

// Covers both the 64-bit and the 32-bit toolchains, and each instance is named after its expected
// format.
INSTANTIATE_TEST_SUITE_P(Mingw, WindresDll,
                         ::testing::Values(Toolchain{"x86_64-w64-mingw32", "Pe32Plus"},
                                           Toolchain{"i686-w64-mingw32", "Pe32"}),
                         [](const auto& info) { return info.param.name; });

// Writes two lower-case hex digits per byte, high half first; for example, byte 0xA7 gives "a7"
// and empty input gives "".
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
        hex += "0123456789abcdef"[c >> 4];
        hex += "0123456789abcdef"[c & 15];
    }
    return hex;
}

// Splits the text at newlines and sorts the lines so that a comparison ignores order; a final
// newline adds no empty line, because getline stops at end of input.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

const std::string Python = "/usr/bin/python3";

// pefile counts as present only if Python exists and can import it.
bool HavePefile() {
    return HaveProgram(Python) && RunCommand(Python + " -c 'import pefile'").ExitCode == 0;
}

// pefile's listing of a DLL's resources, in the order of its directories.
std::string PefileListing(const std::string& dll) {
    // PEFILE_SCRIPT is a string literal pasted between the interpreter and the DLL path. EXPECT
    // rather than ASSERT lets the output be returned even on failure, so it appears in the
    // comparison.
    const CommandResult listed = RunCommand(Python + " " PEFILE_SCRIPT " " + dll);
    EXPECT_EQ(listed.ExitCode, 0) << listed.Output;
    return listed.Output;
}

TEST(PefileReadsOurDlls, SameNamesTypesAndBytes) {
    if (!HavePefile())
        GTEST_SKIP() << "pefile for " << Python << " is not installed";

    // The entries cover content with a NUL byte, empty content, a name with a byte above 0x7F, the
    // numeric IDs 7 and 300, and a second type.
    const std::vector<ResourceEntry> entries = {
        {"Bukhari1", RT_HTML, "001|first\r\n"},
        {"styles_css", RT_HTML, std::string("a\0b", 3)},
        {"index", RT_HTML, ""},
        {"Caf\xE9", RT_HTML, "latin"},
        {"#7", RT_HTML, "seven"},
        {"#300", RT_HTML, std::string(1000, 'x')},
        {"logo_gif", 10, "GIF89a"},
    };
    TemporaryDirectory dir;
    for (const PeMachine machine : {PeMachine::I386, PeMachine::Amd64}) {
        const std::string dll = dir.Write("ours.dll", BuildResourceDll(entries, machine));
        // The listing shows names in upper case and numeric IDs as #N, and an empty resource
        // leaves nothing after the name's trailing space.
        std::string expected = machine == PeMachine::I386 ? "format PE32\n" : "format PE32+\n";
        expected += "23 BUKHARI1 " + Hex("001|first\r\n") + "\n";
        expected += "23 STYLES_CSS " + Hex(std::string("a\0b", 3)) + "\n";
        expected += "23 INDEX \n";
        // The expected stored name ends in \xC9 where the entry has \xE9, so upper-casing is
        // expected to reach beyond ASCII letters.
        expected += "23 CAF\xC9 " + Hex("latin") + "\n";
        expected += "23 #7 " + Hex("seven") + "\n";
        expected += "23 #300 " + Hex(std::string(1000, 'x')) + "\n";
        expected += "10 LOGO_GIF " + Hex("GIF89a") + "\n";
        // Sorted before comparing because this test checks content only; directory order is
        // checked in the next test.
        EXPECT_EQ(SortedLines(PefileListing(dll)), SortedLines(expected));
    }
}

// Windows finds a named resource by a binary search over upper-case names, so ours must be stored in the
// order the resource compiler stores them.
TEST(PefileReadsOurDlls, DirectoryOrderMatchesWindres) {
    if (!HavePefile() || !HaveProgram("x86_64-w64-mingw32-windres") || !HaveProgram("x86_64-w64-mingw32-ld"))
        GTEST_SKIP() << "pefile or the mingw tools are not installed";
    // Each pair holds our name and the one given to windres. styles_css and StylesA sort
    // differently upper-case than lower-case, because '_' lies between the two letter ranges. sb10
    // and sb2 differ between text and number order, as do 30 and 7.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"styles_css", "STYLES_CSS"}, {"StylesA", "STYLESA"}, {"sb10", "SB10"}, {"sb2", "SB2"},
        {"index", "INDEX"},           {"Ab", "AB"},           {"#30", "30"},    {"#7", "7"},
    };
    TemporaryDirectory dir;
    std::vector<ResourceEntry> entries;
    std::string script;
    for (const auto& [ourName, rcName] : names) {
        const std::string content = "content of " + ourName;
        entries.push_back({ourName, RT_HTML, content});
        // Files are numbered by the entry count after the push, so the first is f1.htm.
        const std::string file = "f" + std::to_string(entries.size()) + ".htm";
        dir.Write(file, content);
        script += rcName + " 23 \"" + file + "\"\n";
    }
    dir.Write("lib.rc", script);
    const CommandResult built =
        RunCommand("cd '" + dir.Path().string() +
                   "' && x86_64-w64-mingw32-windres --preprocessor=cat lib.rc -O coff -o "
                   "lib.o && x86_64-w64-mingw32-ld --dll -e 0 -o theirs.dll lib.o");
    ASSERT_EQ(built.ExitCode, 0) << built.Output;
    const std::string ours = dir.Write("ours.dll", BuildResourceDll(entries, PeMachine::Amd64));
    // Compared unsorted: the listing follows directory order, so equal output means both DLLs
    // store the names in the same order.
    EXPECT_EQ(PefileListing(ours), PefileListing((dir.Path() / "theirs.dll").string()));
}

} // namespace
