// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopProgram.h"
#include "platform/MapiMail.h"
#include "platform/ShellOpen.h"

#include "support/DesktopStandIns.h"
#include "support/MessageRecorder.h"
#include "support/RunCommand.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

using namespace mirtovan;
using namespace mirtovan::testing;
using namespace std::string_literals;

namespace {

// The desktop's programs replaced by stand-ins on PATH.
class DesktopProgramTest : public ::testing::Test, protected DesktopStandIns {
protected:
    MessageRecorder Messages;
};

} // namespace

TEST_F(DesktopProgramTest, MailGoesToTheComposerAsAnArgumentListInUtf8) {
    // Quotes, a semicolon and a dollar would do harm in a shell command line; here they are plain text.
    EXPECT_EQ(SendMapiMail("Subject \"quoted\"; $(rm -rf x)", "Line one\r\nCaf\xE9 \x80 `x`"), 0);
    EXPECT_EQ(Arguments(), "--utf8\0--subject\0Subject \"quoted\"; $(rm -rf x)\0--body\0"
                           "Line one\nCaf\xC3\xA9 \xE2\x82\xAC `x`\0"s);
    EXPECT_TRUE(Messages.Take().empty());

    EXPECT_EQ(SendMapiMail("", "Body only"), 0);
    EXPECT_EQ(Arguments(), "--utf8\0--body\0Body only\0"s);
}

TEST_F(DesktopProgramTest, MailResultIsTheComposersExitCodeOrMinusOneWithoutComposer) {
    ExitCode.Set("3");
    EXPECT_EQ(SendMapiMail("S", "B"), 3);
    EXPECT_EQ(Messages.Take(), (std::vector<MessageRecorder::Message>{
                                   {MessageIcon::Error, "Unable to send hadith email. Ref (3)."}}));

    Path.Set("");
    EXPECT_EQ(SendMapiMail("S", "B"), -1);
    EXPECT_EQ(Messages.Take(), (std::vector<MessageRecorder::Message>{
                                   {MessageIcon::Error, "Unable to send hadith email. Ref (-1)."}}));
}

TEST_F(DesktopProgramTest, MailComposerKilledBySignal) {
    Install("xdg-email", "#!/bin/sh\nkill -TERM $$\n");
    EXPECT_EQ(SendMapiMail("S", "B"), 128 + SIGTERM);
}

// One argument holds at most 128 KiB with its NUL (in UTF-8, as the composer gets it): a longer body starts
// nothing and says why, in place of the start's bare failure.
TEST_F(DesktopProgramTest, MailBodyLongerThanOneArgumentIsRefusedBeforeTheComposerStarts) {
    const std::size_t limit = 128 * 1024 - 1;
    const struct {
        std::string name;
        std::string body;
        int result;
    } cases[] = {
        {"at the limit", std::string(limit, 'a'), 0},
        {"one byte over", std::string(limit + 1, 'a'), -1},
        {"over only in UTF-8", std::string(limit / 2 + 1, '\xE9'), -1},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(ArgumentsFile);
        EXPECT_EQ(SendMapiMail("S", c.body), c.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(Arguments().size(), std::string("--utf8\0--subject\0S\0--body\0"s).size() + limit + 1)
                << c.name;
            EXPECT_TRUE(Messages.Take().empty()) << c.name;
        } else {
            EXPECT_EQ(Arguments(), "") << c.name << ": the composer was started";
            EXPECT_EQ(Messages.Take(),
                      (std::vector<MessageRecorder::Message>{
                          {MessageIcon::Error, "The hadith is too long to hand to the mail program."}}))
                << c.name;
        }
    }
}

TEST_F(DesktopProgramTest, OpenerIsStartedWithTheTargetAndNotWaitedFor) {
    // The stand-in stays open (as an editor would) until the test releases it, for 10 seconds at most.
    Install("xdg-open", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$ARGUMENTS.part\"\n/bin/mv \"$ARGUMENTS.part\" "
                        "\"$ARGUMENTS\"\ni=0\nwhile [ ! -e \"$ARGUMENTS.release\" ] && [ $i -lt 200 ]; do "
                        "/bin/sleep 0.05; i=$((i+1)); done\n: > \"$ARGUMENTS.done\"\n");
    EXPECT_EQ(ShellOpen("/home/user/.cache/mirtovan/Untitled file; rm.txt"), 0);
    EXPECT_FALSE(std::filesystem::exists(ArgumentsFile + ".done"));
    Folder.Write("arguments.release", "");
    for (int i = 0; i < 1000 && !std::filesystem::exists(ArgumentsFile + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Arguments(), "/home/user/.cache/mirtovan/Untitled file; rm.txt\0"s);

    Path.Set("");
    EXPECT_EQ(ShellOpen("https://www.velkarin.example/"), -1);
}

// What the reader sets for its own process only, a program started for the user does not inherit: a
// variable it changed comes back as it was, one it added is not there.
TEST_F(DesktopProgramTest, ProgramsStartedForTheUserGetTheEnvironmentAsItWas) {
    const ScopedEnvironmentVariable changed("MIRTOVAN_TEST_CHANGED", "the user's");
    const ScopedEnvironmentVariable added("MIRTOVAN_TEST_ADDED", std::nullopt);
    SetForThisProcessOnly("MIRTOVAN_TEST_CHANGED", "the reader's");
    SetForThisProcessOnly("MIRTOVAN_TEST_ADDED", "the reader's");
    SetForThisProcessOnly("MIRTOVAN_TEST_ADDED", "the reader's again"); // still unset before the first
    EXPECT_STREQ(std::getenv("MIRTOVAN_TEST_CHANGED"), "the reader's");
    Install("xdg-open",
            "#!/bin/sh\nprintf '%s\\0' \"${MIRTOVAN_TEST_CHANGED-unset}\" \"${MIRTOVAN_TEST_ADDED-unset}\" "
            "\"${PATH-unset}\" > \"$ARGUMENTS.part\"\n/bin/mv \"$ARGUMENTS.part\" \"$ARGUMENTS\"\n");
    EXPECT_EQ(ShellOpen("target"), 0);
    EXPECT_EQ(AwaitArguments(), "the user's\0unset\0"s + Folder.Path().string() + '\0');
}

TEST_F(DesktopProgramTest, ProgramsAreLookedUpOnPathInOrder) {
    TemporaryDirectory second;
    const std::string notExecutable = second.Write("tool", "#!/bin/sh\n");
    std::filesystem::create_directory(Folder.Path() / "tool"); // a folder of that name is no program
    TemporaryDirectory third;
    const std::string program = third.Write("tool", "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    Path.Set("::" + Folder.Path().string() + ":" + second.Path().string() + ":" + third.Path().string());
    EXPECT_EQ(FindProgramOnPath("tool"), program);
    Path.Set(second.Path().string());
    EXPECT_EQ(FindProgramOnPath("tool"), std::nullopt);
}
