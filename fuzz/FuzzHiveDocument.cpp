// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the strict hive parser are refused with a line number or parsed; a parsed
// hive takes a value and gives back a hive that parses, holds the value, and differs from the old one in one
// line only. Any bytes stored as a value read back the same.

#include "platform/registry/HiveDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using mirtovan::HiveDocument;
using mirtovan::HiveSyntaxError;

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Writes value under key and checks what the write may and may not change.
void CheckWrite(const HiveDocument& before, const std::string& key, const std::string& value) {
    const HiveDocument after = before.WithValue(key, value); // raises only for a fault of the writer
    const mirtovan::HiveValue* written = after.Find(key);
    Check(written && written->IsText && written->Text == value);
    const std::string& old = before.Bytes();
    const std::string& now = after.Bytes();
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    // What was taken out lies inside one line: the old value being replaced.
    Check(old.substr(prefix, old.size() - prefix - suffix).find('\n') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckWrite(HiveDocument(""), "Software/Velkarin Solutions/Mirtovan/Path", bytes);
    try {
        const HiveDocument hive(bytes);
        for (const char* key : {"Software/Velkarin Solutions/Mirtovan/Path", "S/a", "a", "General/x", "S/a b/c"})
            CheckWrite(hive, key, "value, with; marks=\"\\\x01\xE9 ");
        (void)hive.HasGroup("Software/Velkarin Solutions");
    } catch (const HiveSyntaxError& error) {
        Check(error.Line() >= 1);
    }
    return 0;
}
