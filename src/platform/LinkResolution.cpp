// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinkResolution.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>

namespace mirtovan {
namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int MostLinks = 40;

// The parts of path between its slashes, in order.
std::deque<std::string> PartsOf(std::string_view path) {
    std::deque<std::string> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (slash != 0)
            parts.emplace_back(path.substr(0, slash));
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return parts;
}

std::string CurrentFolder() {
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

// What the link at path holds; nullopt (with errno set) when it cannot be read or is empty, which leads
// nowhere.
std::optional<std::string> LinkText(const std::string& link, const struct stat& status) {
    std::string text(status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
    if (length == 0)
        errno = ENOENT;
    if (length <= 0)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

ResolvedPath ResolveLinks(const std::string& path, const LinkRule& mayFollow) {
    // The resolved part, without its trailing slash: empty stands for the root.
    std::string resolved = path.starts_with('/') ? std::string() : CurrentFolder();
    if (resolved == "/")
        resolved.clear();
    std::deque<std::string> rest = PartsOf(path);
    bool missing = false; // a part did not exist: the rest is kept as it stands
    int links = 0;
    while (!rest.empty()) {
        const std::string part = std::move(rest.front());
        rest.pop_front();
        if (part == ".")
            continue;
        if (part == "..") {
            resolved.resize(resolved.empty() ? 0 : resolved.rfind('/'));
            continue;
        }
        const std::string next = resolved + "/" + part;
        struct stat link {};
        missing = missing || ::lstat(next.c_str(), &link) != 0;
        if (missing || !S_ISLNK(link.st_mode)) {
            resolved = next;
            continue;
        }
        struct stat folder {};
        if (::stat(resolved.empty() ? "/" : resolved.c_str(), &folder) != 0)
            return {{}, std::nullopt, errno};
        if (!mayFollow({next, link, folder}))
            return {{}, next, 0};
        if (++links > MostLinks)
            return {{}, std::nullopt, ELOOP};
        const std::optional<std::string> target = LinkText(next, link);
        if (!target)
            return {{}, std::nullopt, errno};
        if (target->starts_with('/'))
            resolved.clear();
        const std::deque<std::string> targetParts = PartsOf(*target);
        rest.insert(rest.begin(), targetParts.begin(), targetParts.end());
    }
    return {resolved.empty() ? "/" : resolved, std::nullopt, 0};
}

bool ProtectedLinkRuleAllows(const LinkOnTheWay& link) {
    const bool shared = (link.Folder.st_mode & S_ISVTX) && (link.Folder.st_mode & S_IWOTH);
    return !shared || link.Link.st_uid == ::geteuid() || link.Link.st_uid == link.Folder.st_uid;
}

} // namespace mirtovan
