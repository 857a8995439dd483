// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/TAMReg.h"

#include "platform/MessageBox.h"
#include "platform/registry/Scrambler.h"

#include <utility>

namespace mirtovan {
namespace {

// Blank as the text routines' Trim sees it: a space or any control character.
bool IsBlank(const std::string& text) {
    // Every byte at or below 0x20 counts as blank, and empty text is blank. Bytes above 0x7F are
    // not blank.
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 0x20)
            return false;
    return true;
}

} // namespace

TAMReg::TAMReg(std::string productKey) : ProductKeyValue(std::move(productKey)) {}

TAMReg::~TAMReg() = default;

void TAMReg::Loaded() {
    SetSubKey("");
}

void TAMReg::SetSubKey(const std::string& name) {
    // KeyPath is always rebuilt from the product key, so sub-keys never pile up. For example,
    // "\Maker\Product\" with "Bookmarks" gives "\Maker\Product\Bookmarks\".
    KeyPathValue = ProductKeyValue;
    if (!IsBlank(name))
        KeyPathValue += name + "\\";
}

void TAMReg::SetActive(bool on) {
    // A repeated switch-on keeps the hive already open, so a root key set since then applies only
    // after switching off and on again.
    if (on == Active())
        return;
    if (on)
        Registry = std::make_unique<RegistryHive>(RootKeyValue);
    else
        Registry.reset();
}

std::string TAMReg::ReadValue(const std::string& name) {
    if (!Registry) {
        ShowMessage(MessageIcon::Warning, "Unable to get value from registry.");
        return {};
    }
    // The key is checked first, so a missing key returns empty; both calls parse the hive files.
    if (!Registry->KeyExists(KeyPathValue))
        return {};
    return Registry->ReadValue(KeyPathValue, name);
}

std::string TAMReg::ReadScrambledValue(const std::string& name) {
    // A missing value gives empty text, and Unscramble turns that into empty text.
    return Unscramble(ReadValue(name), ScramblerSeed);
}

void TAMReg::WriteValue(const std::string& name, const std::string& value) {
    // While inactive, the write is dropped without any message.
    if (Registry)
        Registry->WriteValue(KeyPathValue, name, value);
}

void TAMReg::WriteValues(const std::vector<RegistryValue>& values) {
    if (Registry)
        Registry->WriteValues(KeyPathValue, values);
}

} // namespace mirtovan
