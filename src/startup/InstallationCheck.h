// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up check of an installation: the install folder recorded as "Path" must hold the resource
// library, and the library's CRC-32 must equal field 2 of the unscrambled "ResourceID", compared exactly as
// text.

#include <string>

namespace mirtovan {

enum class InstallationCheckResult {
    Ok,
    PathMissing,      // message 1: "Path" blank
    ChecksumMismatch, // message 2: the library differs from the recorded checksum, or cannot be read
    LibraryMissing,   // message 3: no resource library in the folder
};

// The resource library's file name as start-up forms it: the untrimmed path, "/", the library's name.
std::string ResourceLibraryPath(const std::string& pathValue);

// Reads only the file system. resourceIdValue is the unscrambled "ResourceID".
InstallationCheckResult CheckInstallation(const std::string& pathValue, const std::string& resourceIdValue);

// A refusal to start: "Warning : Unable to run application.", a blank line, then "Reason : " and the reason.
std::string RefusalMessage(const std::string& reason);

// The refusal's message: four lines joined by CR LF. Empty for Ok.
std::string InstallationMessage(InstallationCheckResult result);

} // namespace mirtovan
