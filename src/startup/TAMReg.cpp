/*
 * Wraps a registry hive for the product's settings key. SetActive opens a RegistryHive on the root
 * chosen by RootKeyValue, or drops it. SetSubKey builds the key path under ProductKey, and Loaded
 * runs it with no subkey. The read and write methods all work on that path, so the hive must be
 * active and the path set before they find anything; a write with no hive does nothing.
 */
#include "TAMReg.h"

#include "MessageBox.h"
#include "ProductInfo.h"
#include "Scrambler.h"
#include "TextRoutines.h"

#include <array>

namespace mirtovan {
namespace {

// Indexed by TRootKey.
constexpr std::array<RegistryRoot, 7> PredefinedRoots = {
    RegistryRoot::ClassesRoot, RegistryRoot::CurrentUser,     RegistryRoot::LocalMachine,
    RegistryRoot::Users,       RegistryRoot::PerformanceData, RegistryRoot::CurrentConfig,
    RegistryRoot::DynData,
};

} // namespace

TAMReg::TAMReg() = default;

TAMReg::~TAMReg() = default;

void TAMReg::Loaded() {
    SetSubKey("");
}

void TAMReg::SetSubKey(const std::string& name) {
    KeyPathValue = std::string(ProductKey);
    // A name that is blank after trimming leaves the path at ProductKey alone; otherwise the
    // untrimmed name and a backslash are appended, so " Sub" gives ProductKey + " Sub\".
    if (!Trim(name).empty())
        KeyPathValue += name + "\\";
}

void TAMReg::SetActive(bool on) {
    if (on == Active())
        return;
    if (on)
        Registry = std::make_unique<RegistryHive>(PredefinedRoots.at(static_cast<std::size_t>(RootKeyValue)));
    else
        Registry.reset();
}

std::string TAMReg::ReadValue(const std::string& name) {
    if (!Registry) {
        ShowMessage(MessageIcon::Warning, "Unable to get value from registry.");
        return {};
    }
    // A missing key gives an empty string without a message, unlike a closed hive, which warns.
    if (!Registry->KeyExists(KeyPathValue))
        return {};
    return Registry->ReadValue(KeyPathValue, name);
}

std::string TAMReg::ReadScrambledValue(const std::string& name) {
    // An empty or missing value is unscrambled too, with the same seed as every other read.
    return Unscramble(ReadValue(name), ScramblerSeed);
}

void TAMReg::WriteValue(const std::string& name, const std::string& value) {
    if (Registry)
        Registry->WriteValue(KeyPathValue, name, value);
}

} // namespace mirtovan
