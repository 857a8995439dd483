// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopProgram.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>
#include <string_view>
#include <thread>

// No POSIX header is sure to declare environ, so it is declared here for ProgramEnvironment.
extern char** environ;

namespace mirtovan {
namespace {

std::string DefaultPath() {
    // confstr's size counts the terminating null, so the string is made that large and the null is
    // cut off below; a size of 0 means no value and falls back to the fixed folders.
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    std::string path(size, '\0');
    if (size == 0 || ::confstr(_CS_PATH, path.data(), size) == 0)
        return "/bin:/usr/bin";
    path.resize(size - 1);
    return path;
}

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    // S_ISREG keeps out folders, which access would pass for X_OK since they can be searched.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The variables that SetForThisProcessOnly changed, with what they held before (nullopt: unset).
std::map<std::string, std::optional<std::string>>& ChangedVariables() {
    // Created on first use and never cleared; each name is entered once, with the value it held
    // before its first change.
    static std::map<std::string, std::optional<std::string>> variables;
    return variables;
}

// This process's environment with the changed variables as they were, as "NAME=value" entries.
std::vector<std::string> ProgramEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        // An entry without '=' is matched by its whole text as the name. Changed variables are
        // dropped here and added back below only if they held a value before, so one that was
        // unset stays unset for the child.
        if (!ChangedVariables().contains(std::string(text.substr(0, text.find('=')))))
            entries.emplace_back(text);
    }
    for (const auto& [name, value] : ChangedVariables())
        if (value)
            entries.push_back(name + "=" + *value);
    return entries;
}

// The pointers point into texts, which must stay alive and unchanged until the spawn; the final
// null ends the list as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What an ended child gives: its exit code, or 128 + the signal that ended it.
int ResultOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by SIGKILL (9) gives 137.
    return 128 + WTERMSIG(status);
}

} // namespace

std::optional<std::string> FindProgramOnPath(std::string_view name) {
    const char* variable = std::getenv("PATH");
    const std::string path = variable ? variable : DefaultPath();
    std::size_t start = 0;
    // Looping while start is at most the size makes the text after the last ':' an entry too; end
    // > start skips empty ones, so "/usr/bin::/bin" tries /usr/bin and then /bin.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            std::string candidate = path.substr(start, end - start);
            candidate += '/';
            candidate += name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

void SetForThisProcessOnly(const std::string& name, const std::string& value) {
    if (!ChangedVariables().contains(name)) {
        const char* before = std::getenv(name.c_str());
        ChangedVariables()[name] = before ? std::optional<std::string>(before) : std::nullopt;
    }
    ::setenv(name.c_str(), value.c_str(), 1);
}

std::optional<pid_t> StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    // argv[0] is the name after the last '/'; with no '/', rfind's npos + 1 wraps to 0 and the
    // whole path is used.
    std::vector<std::string> argumentTexts{path.substr(path.rfind('/') + 1)};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<std::string> environment = ProgramEnvironment();
    std::vector<char*> envp = Pointers(environment);

    // The calling thread may block signals and the program ignores SIGPIPE; the child starts clean.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // SIGPIPE gets its default action back in the child, and the empty mask unblocks every signal.
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    // posix_spawn does not search PATH, so path must name the file itself, as FindProgramOnPath
    // gives it; its result is the error number, not errno.
    const int error = ::posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return std::nullopt;
    return child;
}

int WaitForProgram(pid_t child) {
    int status = 0;
    // An interrupted wait is repeated; any other failure gives -1.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return ResultOf(status);
}

std::optional<int> ProgramResultIfEnded(pid_t child) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) < 0)
        if (errno != EINTR)
            return -1;
    // With WNOHANG, waitpid returns 0 while the child still runs.
    if (ended == 0)
        return std::nullopt;
    return ResultOf(status);
}

void ReleaseProgram(pid_t child) {
    // The detached thread blocks in waitpid until the child ends, then drops its result.
    std::thread([child] { WaitForProgram(child); }).detach();
}

} // namespace mirtovan
