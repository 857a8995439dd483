// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A regular file opened for positioned reads. Another process may shorten, extend or rewrite the file at any
// moment (Linux does not lock it while we read): a read that finds fewer bytes than asked for fails, it never
// faults, which a shared mapping of the file cannot promise.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace mirtovan {

class ReadOnlyFile {
public:
    // nullopt when the file cannot be opened, is not a regular file or is empty.
    static std::optional<ReadOnlyFile> Open(const std::string& path);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // The size when the file was opened.
    std::uint64_t Size() const { return size_; }

    // Fills out with the bytes at offset; false when the file now holds fewer bytes there, or cannot be read.
    bool ReadAt(std::uint64_t offset, std::span<char> out) const;

private:
    ReadOnlyFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};

} // namespace mirtovan
