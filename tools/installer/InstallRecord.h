// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording an install folder in the registry, as the program's start-up expects it: "Path" (the folder) and
// the scrambled "ResourceID" (product|CRC-32 of the resource library|version) under the product key of the
// HKEY_LOCAL_MACHINE hive. mirtovan-install does this; mirtovan-import does it for a folder it creates.

#include <optional>
#include <string>

namespace mirtovan {

struct InstallRecordRequest {
    std::string InstallFolder;
    std::optional<std::string> RegistryFolder; // else the hive's usual place
    std::string StagingFolder;                 // empty unless staged (see mirtovan-install --destdir)
};

// The folder as start-up reads it: absolute, without "." and ".." parts, without a trailing "/".
std::string PlainFolder(const std::string& folder);

// Records the folder and prints what was recorded on standard output; 0 when recorded, 1 (with a line on
// standard error that begins with programName) when the folder or its resource library cannot be used.
// Throws what the registry throws.
int RecordInstall(const InstallRecordRequest& request, const char* programName);

} // namespace mirtovan
