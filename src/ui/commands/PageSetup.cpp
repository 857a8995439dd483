/*
 * Swaps one named page-setup value in the current user's hive and returns the value it replaced.
 */
#include "PageSetup.h"

#include "RegistryHive.h"

namespace mirtovan {

std::string SwapPageSetupValue(const std::string& name, const std::string& newValue) {
    RegistryHive hive(RegistryRoot::CurrentUser);
    std::string oldValue = hive.ReadValue(PageSetupKey, name);
    hive.WriteValue(PageSetupKey, name, newValue);
    return oldValue;
}

} // namespace mirtovan
