// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/Crc32.h"

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace mirtovan {
namespace {

constexpr std::uint32_t Polynomial = 0xEDB88320u;

// Each entry is the byte value run through eight shift-and-xor steps with the reflected
// polynomial. Table is constexpr, so this runs at compile time.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? Polynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

constexpr std::size_t ChunkSize = 64 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void Crc32Update(const void* buffer, std::size_t length, std::uint32_t& crc) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    for (std::size_t i = 0; i < length; ++i)
        crc = Table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
}

std::optional<std::uint32_t> TryFileCrc32(const std::string& fileName) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    // The all-ones start here and the complement at the return are done by the caller, since
    // Crc32Update does neither.
    std::uint32_t crc = 0xFFFFFFFFu;
    std::vector<unsigned char> chunk(ChunkSize);
    std::size_t count = 0;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0)
        Crc32Update(chunk.data(), count, crc);
    // fread gives 0 both at end of file and on a read error; ferror tells the two apart.
    if (std::ferror(file.get()))
        return std::nullopt;
    return ~crc;
}

std::uint32_t FileCrc32(const std::string& fileName) {
    // A file whose true checksum is 0 cannot be told apart from one that failed.
    return TryFileCrc32(fileName).value_or(0);
}

} // namespace mirtovan
