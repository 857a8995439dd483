// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallFolder.h"

#include "CliError.h"
#include "data/ProductInfo.h"
#include "platform/registry/RegistryError.h"
#include "platform/registry/TAMReg.h"

#include <filesystem>

namespace mirtovan {
namespace {

// Registry errors become install CliErrors that carry the registry's message, so they end with
// exit code 2.
std::string RecordedInstallFolder() {
    try {
        TAMReg registry{std::string(ProductKey)};
        registry.SetRootKey(TRootKey::HKeyLocalMachine);
        registry.SetSubKey("");
        // The registry object is made active only after its root and subkey are set, and made
        // inactive again once the value is read.
        registry.SetActive(true);
        std::string path = registry.ReadValue("Path");
        registry.SetActive(false);
        return path;
    } catch (const RegistryError& error) {
        throw CliError(CliErrorKind::Install, error.what());
    }
}

} // namespace

std::string FindInstallFolder(const std::optional<std::string>& given) {
    // The error_code overload keeps is_directory from throwing, so a path that cannot be checked
    // counts as not a folder.
    std::error_code error;
    if (given) {
        // A given folder takes precedence, and the recorded one is then not read at all.
        if (!std::filesystem::is_directory(*given, error))
            throw CliError(CliErrorKind::Install, "the install folder " + *given + " is not a folder");
        return *given;
    }
    const std::string recorded = RecordedInstallFolder();
    // An empty value is taken to mean that nothing is recorded.
    if (recorded.empty())
        throw CliError(
            CliErrorKind::Install,
            "no install folder is recorded: run mirtovan-install INSTALL_DIR, or give --install DIR");
    if (!std::filesystem::is_directory(recorded, error))
        throw CliError(CliErrorKind::Install, "the recorded install folder " + recorded + " is not a folder");
    return recorded;
}

} // namespace mirtovan
