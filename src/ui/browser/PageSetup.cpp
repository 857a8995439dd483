// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/PageSetup.h"

#include "platform/registry/RegistryHive.h"

namespace mirtovan {

// Opens the current user's hive for this one swap.
std::string SwapPageSetupValue(const std::string& name, const std::string& newValue) {
    RegistryHive hive(TRootKey::HKeyCurrentUser);
    // The old value is read before the write, so passing it back later in a second call restores
    // it.
    std::string oldValue = hive.ReadValue(PageSetupKey, name);
    hive.WriteValue(PageSetupKey, name, newValue);
    return oldValue;
}

} // namespace mirtovan
