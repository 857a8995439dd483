// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings component: reads and writes text values under the product's registry key or a sub-key of it.
// Callers bracket each group of reads or writes with SetActive(true) and SetActive(false).

#include "platform/registry/RegistryHive.h"

#include <memory>
#include <string>
#include <vector>

namespace mirtovan {

class TAMReg {
public:
    // Starts inactive on HKeyLocalMachine with an empty KeyPath: call SetSubKey("") (or Loaded) before use.
    // productKey is the product's own key, "\\Maker\\Product\\", that every KeyPath starts from.
    explicit TAMReg(std::string productKey);
    ~TAMReg();
    TAMReg(const TAMReg&) = delete;
    TAMReg& operator=(const TAMReg&) = delete;

    TRootKey RootKey() const { return RootKeyValue; }
    // Takes effect the next time the component is switched on.
    void SetRootKey(TRootKey rootKey) { RootKeyValue = rootKey; }
    const std::string& KeyPath() const { return KeyPathValue; }
    bool Active() const { return Registry != nullptr; }

    // The owning window calls this once its components are set up: KeyPath becomes the product key.
    void Loaded();

    // KeyPath becomes the product key for a blank name, else the product key + name + "\" with the name
    // untrimmed.
    void SetSubKey(const std::string& name);

    // Switching on opens the hive of RootKey as it stands now; switching off closes it.
    void SetActive(bool on);

    // The text value of KeyPath, empty when the key or value is missing. While inactive, shows "Unable to get
    // value from registry." and returns empty. A value that is not text raises RegistryError.
    std::string ReadValue(const std::string& name);
    // ReadValue passed through Unscramble with the fixed seed.
    std::string ReadScrambledValue(const std::string& name);

    // Writes a text value into KeyPath, creating the key; does nothing while inactive. A refused write raises
    // RegistryError.
    void WriteValue(const std::string& name, const std::string& value);
    // Writes text values into KeyPath in one save of the hive: all of them, or none when it raises
    // RegistryError. Does nothing while inactive.
    void WriteValues(const std::vector<RegistryValue>& values);

private:
    std::string ProductKeyValue;
    TRootKey RootKeyValue = TRootKey::HKeyLocalMachine;
    std::string KeyPathValue;
    std::unique_ptr<RegistryHive> Registry;
};

} // namespace mirtovan
