// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real mirtovan-mkresdll executable on files in a temporary directory.

#include "platform/PeImage.h"
#include "platform/ResourceModule.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// Runs the tool built at MKRESDLL_PATH, a string literal joined to the arguments by a space, and
// passes the whole command line to RunCommand as one string.
class MkResDllTool : public ::testing::Test {
protected:
    static CommandResult Run(const std::string& arguments) {
        return RunCommand(MKRESDLL_PATH " " + arguments);
    }
    static std::string Read(const std::filesystem::path& file) { return ReadWholeFile(file); }
    // Gives the full path of a name inside this test's temporary directory.
    std::string In(const std::string& name) const { return (dir.Path() / name).string(); }
    TemporaryDirectory dir;
};

TEST_F(MkResDllTool, PacksDirectoriesAndNamedFiles) {
    std::filesystem::create_directory(dir.Path() / "pages");
    dir.Write("pages/homepage", "<html>home</html>");
    dir.Write("pages/styles_css", "body {}");
    // An empty subfolder inside pages is skipped rather than packed, as the lookup of
    // skipped_folder shows.
    std::filesystem::create_directory(dir.Path() / "pages/skipped_folder");
    // The GIF bytes contain a NUL, so the test shows that binary content survives packing.
    dir.Write("logo.gif", std::string("GIF89a\0\x01", 8));

    // A directory argument packs each file under its own name, while NAME=FILE packs a file under
    // a chosen name. The lookups below use different letter case from the stored names (HomePage,
    // logo_gif), so lookup ignores case.
    ASSERT_EQ(
        Run("--machine amd64 " + In("lib.dll") + " " + In("pages") + " Logo_gif=" + In("logo.gif")).ExitCode,
        0);
    const std::string dll = Read(In("lib.dll"));
    ASSERT_TRUE(PeImage::Parse(dll));
    EXPECT_EQ(PeImage::Parse(dll)->Format(), PeFormat::Pe32Plus);
    const ModuleHandle handle = LoadResourceModule(In("lib.dll"));
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "HomePage"), "<html>home</html>");
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "styles_css"), "body {}");
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "logo_gif"), std::string_view("GIF89a\0\x01", 8));
    EXPECT_FALSE(FindResourceBytes(handle, RT_HTML, "skipped_folder"));
    FreeResourceModule(handle);

    // Without --machine the tool writes a PE32 image; with amd64 above it wrote PE32+.
    ASSERT_EQ(Run(In("lib32.dll") + " " + In("pages")).ExitCode, 0);
    EXPECT_EQ(PeImage::Parse(Read(In("lib32.dll")))->Format(), PeFormat::Pe32);
}

// Each bad command must end with its own exit code and message, and must leave out.dll holding
// "previous".
TEST_F(MkResDllTool, BadInputFailsClearlyAndLeavesTheOutputAlone) {
    dir.Write("page.htm", "page");
    dir.Write("out.dll", "previous");
    const std::string out = In("out.dll");
    const std::string page = In("page.htm");
    // Mistakes in the command line end with 2, failures of the work with 1.
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {out + " a=" + In("missing.htm"), 1, "cannot read " + In("missing.htm") + ": no such file"},
        {out + " a=" + In(""), 1, "cannot read"},
        {out + " =" + page, 2, "NAME=FILE needs both a name and a file"},
        {out + " a=", 2, "NAME=FILE needs both a name and a file"},
        {out + " " + page, 2, "is neither NAME=FILE nor a directory"},
        {out + " page=" + page + " PAGE=" + page, 1, "named \"PAGE\""},
        {In("no/such/dir/out.dll") + " a=" + page, 1, "cannot write " + In("no/such/dir/out.dll")},
        {"--machine arm " + out + " a=" + page, 2, "unknown machine \"arm\""},
        {"--machine", 2, "Missing value after '--machine'"},
        {out, 2, "missing INPUT"},
        {"", 2, "missing OUTPUT.dll"},
    };
    for (const auto& c : cases) {
        const CommandResult result = Run(c.arguments);
        EXPECT_EQ(result.ExitCode, c.exitCode) << c.arguments;
        EXPECT_NE(result.Output.find(c.message), std::string::npos) << c.arguments << "\n" << result.Output;
        EXPECT_EQ(Read(out), "previous") << c.arguments;
    }
    // Only page.htm and out.dll remain, so no failed run leaves a partial output file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2)
        << "no temporary file is left";
}

} // namespace
