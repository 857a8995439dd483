// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/Crc32.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

// zlib's CRC-32 of a file, through the system's Python.
std::uint32_t ZlibCrc32(const std::string& fileName) {
    // Python's zlib.crc32 prints the checksum as an unsigned decimal number, which stoul below
    // parses back into the 32-bit value, giving a reference computed independently of FileCrc32.
    const std::string command =
        "/usr/bin/python3 -c 'import sys, zlib; print(zlib.crc32(open(sys.argv[1], \"rb\").read()))' '" +
        fileName + "'";
    const mirtovan::testing::CommandResult result = mirtovan::testing::RunCommand(command);
    // A failed Python run throws instead of returning a number, so the test errors out rather than
    // comparing against a wrong value.
    if (result.ExitCode != 0)
        throw std::runtime_error("python3 failed on " + fileName + ": " + result.Output);
    return static_cast<std::uint32_t>(std::stoul(result.Output));
}

// Fixed-seed bytes: the same size and seed give the same content on every run, so a failing size
// can be reproduced.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

} // namespace

TEST(FileCrc32, EqualsZlibOnRandomFilesOfSeveralSizes) {
    TemporaryDirectory folder;
    // Sizes around the read chunk (64 KiB) and a file of several chunks.
    for (std::size_t size : {0u, 1u, 7u, 1000u, 65535u, 65536u, 65537u, 1048576u + 13u}) {
        // The seed size + 1 gives each size its own content; size 0 writes an empty file, whose
        // CRC both sides must report as 0.
        const std::string file = folder.Write("random" + std::to_string(size), RandomBytes(size, size + 1));
        EXPECT_EQ(FileCrc32(file), ZlibCrc32(file)) << "size " << size;
    }
}

TEST(FileCrc32, KnownValues) {
    TemporaryDirectory folder;
    // 0xCBF43926 is the standard CRC-32 check value for the nine ASCII digits 1 to 9.
    EXPECT_EQ(FileCrc32(folder.Write("check", "123456789")), 0xCBF43926u);
    EXPECT_EQ(FileCrc32(folder.Write("empty", "")), 0u);
    EXPECT_EQ(TryFileCrc32((folder.Path() / "empty").string()), 0u); // an empty file reads fine and has CRC 0
}

TEST(FileCrc32, UnreadableFileGivesZero) {
    TemporaryDirectory folder;
    // FileCrc32 cannot tell a failed read from an empty file, both give 0, while TryFileCrc32
    // reports the failure with a false result.
    EXPECT_EQ(FileCrc32((folder.Path() / "missing").string()), 0u);
    EXPECT_FALSE(TryFileCrc32((folder.Path() / "missing").string()));
    EXPECT_EQ(FileCrc32(folder.Path().string()), 0u); // a folder opens but cannot be read
    EXPECT_FALSE(TryFileCrc32(folder.Path().string()));
}

TEST(Crc32Update, EmptyBufferLeavesCrcUnchangedAndPassesChain) {
    std::uint32_t crc = 0x12345678u;
    Crc32Update("", 0, crc);
    EXPECT_EQ(crc, 0x12345678u);

    // Crc32Update advances a raw register without the initial and final inversion: the caller
    // starts at 0xFFFFFFFF and complements at the end, as the last check shows, and splitting the
    // 9 bytes as 4 + 5 must leave the same register as one call.
    std::uint32_t whole = 0xFFFFFFFFu;
    Crc32Update("123456789", 9, whole);
    std::uint32_t pieces = 0xFFFFFFFFu;
    Crc32Update("1234", 4, pieces);
    Crc32Update("56789", 5, pieces);
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(~whole, 0xCBF43926u);
}
