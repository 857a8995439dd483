// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temporary files and folders that a writer makes beside its target while it works, named
// "<target's name><infix>XXXXXX" (mkostemp's or mkdtemp's six letters and digits). The writer holds each
// under a lock (flock) until it is done with it; the kernel drops the lock when the writer dies, so one that
// nobody holds was left by a writer that was killed midway, and a later writer removes it.

#include <string>
#include <string_view>

namespace mirtovan {

enum class TemporaryKind {
    File,   // a regular file
    Folder, // a folder, removed with everything in it
};

// Whether name is the name of a temporary beside a target named targetName.
bool IsTemporarySiblingName(std::string_view name, std::string_view targetName, std::string_view infix);

// Marks the temporary just made and open at fd as in use until the last descriptor of this opening is
// closed. False when another writer's clean-up removed it in the moment before: make another. Where the file
// system cannot lock, the temporary is not marked, and no clean-up removes it.
bool HoldTemporary(int fd);

// Removes the temporaries of kind beside target (a path) that no live writer holds: this user's only, never
// a link, and never one that a writer holds. Best effort: one that cannot be removed is left.
void RemoveLeftoverTemporaries(const std::string& target, std::string_view infix, TemporaryKind kind);

} // namespace mirtovan
