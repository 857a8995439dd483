// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CRC-32 of ISO-HDLC (the one of zlib and PNG): reflected polynomial EDB88320, initial value all ones,
// final complement.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace mirtovan {

// One table-driven pass over a buffer, with no initial or final inversion. A length of 0 leaves crc
// unchanged.
void Crc32Update(const void* buffer, std::size_t length, std::uint32_t& crc);

// The CRC-32 of the whole file, read in chunks; nullopt when the file cannot be opened or read.
std::optional<std::uint32_t> TryFileCrc32(const std::string& fileName);

// The CRC-32 of the whole file; 0 when the file cannot be opened or read.
std::uint32_t FileCrc32(const std::string& fileName);

} // namespace mirtovan
