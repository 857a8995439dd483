// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder that is the whole PATH, holding stand-ins for the desktop's programs (xdg-email, xdg-open): each
// writes its arguments, NUL-separated, to ArgumentsFile and exits with EXIT_CODE.

#include "support/RunCommand.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace mirtovan::testing {

class DesktopStandIns {
public:
    DesktopStandIns() {
        for (const char* name : {"xdg-email", "xdg-open"})
            Install(name, RecordingScript);
    }

    // Puts a program of that name with that script on PATH, in place of the recording one.
    std::string Install(const std::string& name, const std::string& script) const {
        const std::string file = Folder.Write(name, script);
        ::chmod(file.c_str(), 0755);
        return file;
    }

    // The arguments of the last stand-in run, NUL-separated; empty when none ran.
    std::string Arguments() const {
        return std::filesystem::exists(ArgumentsFile) ? ReadWholeFile(ArgumentsFile) : std::string();
    }

    // The arguments once a stand-in started in the background has written them (waits up to 10 s).
    std::string AwaitArguments() const {
        for (int i = 0; i < 1000 && !std::filesystem::exists(ArgumentsFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Arguments();
    }

    static constexpr const char* RecordingScript =
        "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$ARGUMENTS.part\"\n/bin/mv \"$ARGUMENTS.part\" "
        "\"$ARGUMENTS\"\nexit \"${EXIT_CODE:-0}\"\n";

    // Records its arguments as the recording one does, then stays open (as a mail composer does while the
    // user writes) until a file "<ArgumentsFile>.release" appears, for 10 seconds at most.
    static constexpr const char* StayingOpenScript =
        "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$ARGUMENTS.part\"\n/bin/mv \"$ARGUMENTS.part\" "
        "\"$ARGUMENTS\"\ni=0\n"
        "while [ ! -e \"$ARGUMENTS.release\" ] && [ $i -lt 200 ]; do /bin/sleep 0.05; i=$((i+1)); done\n"
        "exit \"${EXIT_CODE:-0}\"\n";

    // A mail body as the composer gets it: with LF line ends, as it makes its own CR LF.
    static std::string AsComposerGetsIt(std::string body) {
        for (std::size_t at = body.find("\r\n"); at != std::string::npos; at = body.find("\r\n", at))
            body.erase(at, 1);
        return body;
    }

    // Ends a stand-in that stays open.
    void Release() const { Folder.Write("arguments.release", ""); }

    TemporaryDirectory Folder;
    std::string ArgumentsFile = (Folder.Path() / "arguments").string();
    ScopedEnvironmentVariable Path{"PATH", Folder.Path().string()};
    ScopedEnvironmentVariable ArgumentsVariable{"ARGUMENTS", ArgumentsFile};
    ScopedEnvironmentVariable ExitCode{"EXIT_CODE", "0"};
};

} // namespace mirtovan::testing
