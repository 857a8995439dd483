// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/InstallationCheck.h"

#include "data/ProductInfo.h"
#include "data/TextRoutines.h"
#include "startup/Crc32.h"

#include <filesystem>

namespace mirtovan {
namespace {

const std::string LineBreak = "\r\n";

// MakerWebAddress in parentheses, placed at the end of the path and checksum reasons.
std::string MakerAddressInBrackets() {
    return "(" + std::string(MakerWebAddress) + ")";
}

// The error_code overload makes a path that cannot be examined count as missing instead of
// throwing. A directory is not a regular file either.
bool IsExistingFile(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

} // namespace

std::string ResourceLibraryPath(const std::string& pathValue) {
    // The path is used untrimmed, so one with trailing spaces names a file that is not there, and
    // the check gives LibraryMissing.
    return pathValue + "/" + std::string(ResourceLibraryFile);
}

std::string RefusalMessage(const std::string& reason) {
    return "Warning : Unable to run application." + LineBreak + LineBreak + "Reason : " + reason;
}

InstallationCheckResult CheckInstallation(const std::string& pathValue, const std::string& resourceIdValue) {
    // Only a path that is blank after trimming counts as missing. The checks run in order (path,
    // library, checksum), and the first failure is returned.
    if (Trim(pathValue).empty())
        return InstallationCheckResult::PathMissing;
    const std::string library = ResourceLibraryPath(pathValue);
    if (!IsExistingFile(library))
        return InstallationCheckResult::LibraryMissing;
    // A library that exists but cannot be read is refused like a changed one, whatever was recorded:
    // otherwise a recorded checksum of 0 would let an unreadable library through.
    const auto crc = TryFileCrc32(library);
    // The checksum is compared as decimal text, so the recorded field must match exactly:
    // 305419896 matches "305419896" but not "0305419896" or " 305419896".
    if (!crc || std::to_string(*crc) != ExtractField(resourceIdValue, '|', 2))
        return InstallationCheckResult::ChecksumMismatch;
    return InstallationCheckResult::Ok;
}

std::string InstallationMessage(InstallationCheckResult result) {
    switch (result) {
    case InstallationCheckResult::Ok:
        return {};
    case InstallationCheckResult::PathMissing:
        return RefusalMessage("The main path for the application cannot be found. Please re-install the "
                              "application" +
                              LineBreak + "using the original setup files provided by velkarin solutions. " +
                              MakerAddressInBrackets());
    case InstallationCheckResult::ChecksumMismatch:
        return RefusalMessage(
            "The application/resource file may have been modified or it contains a virus. "
            "Please re-install" +
            LineBreak + "the application using the original setup files provided by velkarin solutions. " +
            MakerAddressInBrackets());
    case InstallationCheckResult::LibraryMissing:
        return RefusalMessage("The file '" + std::string(ResourceLibraryFile) +
                              "' cannot be found. Please make sure you have this file" + LineBreak +
                              "present in the directory you have installed this application.");
    }
    // Reached only by a value outside the enumerators, which gets no message.
    return {};
}

} // namespace mirtovan
