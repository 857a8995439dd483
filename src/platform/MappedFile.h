#pragma once
// A regular file mapped read-only into memory. Opening maps the file; pages are read only when touched.

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

class MappedFile {
public:
    // nullopt when the file cannot be opened, is not a regular file, is empty or cannot be mapped.
    static std::optional<MappedFile> Open(const std::string& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Valid while this object lives; moving the object keeps the mapping where it is.
    std::string_view Bytes() const { return {data_, size_}; }

private:
    MappedFile(const char* data, std::size_t size) : data_(data), size_(size) {}

    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace mirtovan
