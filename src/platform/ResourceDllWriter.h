// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes resource-only DLLs: a PE file with one .rsrc section, no code and no imports, laid out as the
// Windows resource compiler and linker lay it out, so the files load on Windows too.

#include "platform/ResourceModule.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirtovan {

struct ResourceEntry {
    std::string Name; // single-byte text; "#23" makes the numeric id 23
    std::uint16_t Type = RT_HTML;
    std::string Bytes;
};

enum class PeMachine { I386, Amd64 };

// The bytes of the DLL: PE32 for I386, PE32+ for Amd64; the same entries always give the same bytes.
// Names are stored in upper case. Throws std::invalid_argument for an empty name or two entries of one type
// whose names differ only in letter case, and std::length_error when the resources do not fit in a PE file.
std::string BuildResourceDll(const std::vector<ResourceEntry>& entries, PeMachine machine = PeMachine::I386);

} // namespace mirtovan
