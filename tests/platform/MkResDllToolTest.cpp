// Runs the real mirtovan-mkresdll executable on files in a temporary directory.

#include "PeImage.h"
#include "ResourceModule.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

struct RunResult {
    int exitCode;
    std::string errors;
};

class MkResDllTool : public ::testing::Test {
protected:
    RunResult Run(const std::string& arguments) {
        const std::string errorsFile = (dir.Path() / "stderr.txt").string();
        const int status = std::system((std::string(MKRESDLL_PATH) + " " + arguments + " 2>" + errorsFile).c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(errorsFile)};
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string In(const std::string& name) const { return (dir.Path() / name).string(); }
    TemporaryDirectory dir;
};

TEST_F(MkResDllTool, PacksDirectoriesAndNamedFiles) {
    std::filesystem::create_directory(dir.Path() / "pages");
    dir.Write("pages/homepage", "<html>home</html>");
    dir.Write("pages/styles_css", "body {}");
    std::filesystem::create_directory(dir.Path() / "pages/skipped_folder");
    dir.Write("logo.gif", std::string("GIF89a\0\x01", 8));

    ASSERT_EQ(Run("--machine amd64 " + In("lib.dll") + " " + In("pages") + " Logo_gif=" + In("logo.gif")).exitCode, 0);
    const std::string dll = Read(In("lib.dll"));
    ASSERT_TRUE(PeImage::Parse(dll));
    EXPECT_EQ(PeImage::Parse(dll)->Format(), PeFormat::Pe32Plus);
    const ModuleHandle handle = LoadResourceModule(In("lib.dll"));
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "HomePage"), "<html>home</html>");
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "styles_css"), "body {}");
    EXPECT_EQ(FindResourceBytes(handle, RT_HTML, "logo_gif"), std::string_view("GIF89a\0\x01", 8));
    EXPECT_FALSE(FindResourceBytes(handle, RT_HTML, "skipped_folder"));
    FreeResourceModule(handle);

    ASSERT_EQ(Run(In("lib32.dll") + " " + In("pages")).exitCode, 0);
    EXPECT_EQ(PeImage::Parse(Read(In("lib32.dll")))->Format(), PeFormat::Pe32);
}

TEST_F(MkResDllTool, BadInputFailsClearlyAndLeavesTheOutputAlone) {
    dir.Write("page.htm", "page");
    dir.Write("out.dll", "previous");
    const std::string out = In("out.dll");
    const std::string page = In("page.htm");
    struct Case {
        std::string arguments;
        std::string message;
    } cases[] = {
        {out + " a=" + In("missing.htm"), "cannot read " + In("missing.htm") + ": no such file"},
        {out + " a=" + In(""), "cannot read"},
        {out + " =" + page, "NAME=FILE needs both a name and a file"},
        {out + " a=", "NAME=FILE needs both a name and a file"},
        {out + " " + page, "is neither NAME=FILE nor a directory"},
        {out + " page=" + page + " PAGE=" + page, "named \"PAGE\""},
        {In("no/such/dir/out.dll") + " a=" + page, "cannot write " + In("no/such/dir/out.dll")},
        {"--machine arm " + out + " a=" + page, "unknown machine \"arm\""},
        {"--machine", "--machine needs i386 or amd64"},
        {out, "an output file and at least one input are needed"},
        {"", "an output file and at least one input are needed"},
    };
    for (const auto& c : cases) {
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << c.arguments << "\n" << result.errors;
        EXPECT_EQ(Read(out), "previous") << c.arguments;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3) << "no temporary file is left";
}

} // namespace
