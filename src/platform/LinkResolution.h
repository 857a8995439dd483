// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resolving a path as the kernel does, one part at a time, with each link on the way judged before it is
// followed: a writer that runs for one user never follows a link that another user could have planted for it.

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

namespace mirtovan {

// A link met on the way, in a folder that is already resolved.
struct LinkOnTheWay {
    std::string Path;   // the link itself, every part before it resolved
    struct stat Link;   // the link's own status
    struct stat Folder; // the status of the folder that holds it
};

// Whether the link may be followed.
using LinkRule = std::function<bool(const LinkOnTheWay&)>;

struct ResolvedPath {
    // The absolute path with every link on the way followed; the parts from the first that does not exist
    // (or cannot be looked at) on are kept as they stand. Empty when the walk stopped.
    std::string Path;
    std::optional<std::string> RefusedLink; // the link the rule refused, which stopped the walk
    int Error = 0;                          // errno that stopped the walk (ELOOP: too many links)
};

ResolvedPath ResolveLinks(const std::string& path, const LinkRule& mayFollow);

// The kernel's rule of protected links, as the shell's ">" meets it: a link in a sticky folder that everyone
// may write to is followed only when it belongs to this process's user or to the folder's owner.
bool ProtectedLinkRuleAllows(const LinkOnTheWay& link);

} // namespace mirtovan
