// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file side of a hive: reading it without ever blocking, finding the file a write replaces, locking it
// against other writers, and replacing it whole. A hive (or its lock file) must be a regular file of at most
// MaximumHiveSize bytes; a FIFO, a device or a folder in its place is refused before it is opened, and it is
// opened non-blocking in case it changes in between. A link to a regular file is followed; a write follows it
// only in a folder of the writing user and only when the link is that user's (or the folder owner's), and
// never creates a file through a link. A link on the way to the hive's folder (the settings folder itself, or
// one above it), or on from the hive's link to its file, is followed only when it and the folder that holds
// it are each the writing user's or root's.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirtovan {

inline constexpr std::uintmax_t MaximumHiveSize = 16 * 1024 * 1024;
inline constexpr std::chrono::milliseconds HiveLockTimeout{5000};

// The bytes of the hive file, empty when it does not exist. Raises RegistryError naming the file when it is
// not a regular file, too large or unreadable.
std::string ReadHiveFile(const std::string& path);

// The file that a write to the hive at path replaces, every link on the way followed: path, or the regular
// file that a link at path leads to. Raises RegistryError for a link that leads nowhere or that the write may
// not follow, and for anything that is not a regular file.
std::string HiveWriteTarget(const std::string& path);

// The exclusive lock of a hive against other processes: a lock (flock) on "<hive>.lock" beside it, which is
// created once and left in place. Raises RegistryError when the lock file is not a regular file, is a link
// that leads nowhere or that the write may not follow, or cannot be opened, and when another process holds
// the lock for longer than timeout.
class HiveLock {
public:
    HiveLock(const std::string& hivePath, std::chrono::milliseconds timeout);
    ~HiveLock();
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

private:
    int Descriptor = -1;
};

// Replaces the hive file whole (atomically, flushed to disk), keeping its permission bits when it exists, and
// first removes the temporary files that saves killed midway left beside it. Call it under the hive's
// HiveLock. Raises RegistryError.
void ReplaceHiveFile(const std::string& path, std::string_view bytes);

} // namespace mirtovan
