#include "platform/DesktopProgram.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace mirtovan {
namespace {

std::string DefaultPath() {
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    std::string path(size, '\0');
    if (size == 0 || ::confstr(_CS_PATH, path.data(), size) == 0)
        return "/bin:/usr/bin";
    path.resize(size - 1);
    return path;
}

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// What an ended child gives: its exit code, or 128 + the signal that ended it.
int ResultOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

} // namespace

std::optional<std::string> FindProgramOnPath(std::string_view name) {
    const char* variable = std::getenv("PATH");
    const std::string path = variable ? variable : DefaultPath();
    std::size_t start = 0;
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

std::optional<pid_t> StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string programName = path.substr(path.rfind('/') + 1);
    argv.push_back(programName.data());
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The calling thread may block signals and the program ignores SIGPIPE; the child starts clean.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return std::nullopt;
    return child;
}

int WaitForProgram(pid_t child) {
    int status = 0;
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
    if (ended == 0)
        return std::nullopt;
    return ResultOf(status);
}

void ReleaseProgram(pid_t child) {
    std::thread([child] { WaitForProgram(child); }).detach();
}

} // namespace mirtovan
