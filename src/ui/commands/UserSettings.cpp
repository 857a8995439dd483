// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/UserSettings.h"

#include "data/ProductInfo.h"
#include "platform/registry/TAMReg.h"

#include <exception>

namespace mirtovan {
namespace {

// Switches settings on in the user's own hive, under the product's key.
void OpenUserSettings(TAMReg& settings) {
    settings.SetRootKey(TRootKey::HKeyCurrentUser);
    settings.SetSubKey("");
    settings.SetActive(true);
}

} // namespace

std::optional<std::string> ReadUserSetting(const char* name) {
    // Any std::exception from opening or reading becomes nullopt.
    try {
        TAMReg settings{std::string(ProductKey)};
        OpenUserSettings(settings);
        std::string value = settings.ReadValue(name);
        settings.SetActive(false);
        // A stored empty value reads the same as none.
        if (value.empty())
            return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Unlike the read, nothing is caught here, so a failed write raises to the caller;
// SwitchSetting::Toggled relies on that to undo its check mark.
void WriteUserSettings(const std::vector<RegistryValue>& values) {
    TAMReg settings{std::string(ProductKey)};
    OpenUserSettings(settings);
    settings.WriteValues(values);
    settings.SetActive(false);
}

} // namespace mirtovan
