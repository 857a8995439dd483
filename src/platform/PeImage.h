// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only view of a PE file (PE32 or PE32+): its headers, its section table and its resource directory,
// read from the file through positioned reads as far as each lookup needs. Every offset, size and count taken
// from the file is checked before use, so a damaged or hostile file - or one shortened while it is read -
// only ever gives "not a PE file" or "not found". Nothing in the file is executed.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

enum class PeFormat { Pe32, Pe32Plus };

class PeImage {
public:
    // Fills out with the file's bytes at offset; false when they are not (or no longer) all there.
    using ReadFunction = std::function<bool(std::uint64_t offset, std::span<char> out)>;

    // nullopt when the file of this size, read through read, is not a PE file with readable headers and
    // section table. The image keeps read for its lookups.
    static std::optional<PeImage> Parse(ReadFunction read, std::uint64_t size);
    // The same for bytes in memory, which must outlive the image.
    static std::optional<PeImage> Parse(std::string_view bytes);

    PeFormat Format() const { return FormatValue; }

    // A copy of the bytes of the resource of this type and name in its first language. Names are compared
    // without regard to case; "#23" names the numeric id 23, and a plain decimal name matches that text or
    // that id. The part of the resource directory a lookup reads is kept for the next one.
    std::optional<std::string> FindResource(std::uint16_t type, std::string_view name);

    // The first bytes of a stretch of the file, read when first needed and kept: headers and resource
    // directories are small and lie at the start of their stretch, so lookups read them only once.
    class Window {
    public:
        Window() = default;
        Window(ReadFunction read, std::uint64_t offset, std::uint64_t size)
            : Reader(std::move(read)), Offset(offset), Length(size) {}
        // The little-endian value at this offset of the stretch; nullopt beyond its end or when unreadable.
        template <typename T> std::optional<T> Little(std::uint64_t at);
        bool Empty() const { return Length == 0; }

    private:
        bool Cover(std::uint64_t end);

        ReadFunction Reader;
        std::uint64_t Offset = 0;
        std::uint64_t Length = 0;
        std::string Head; // the stretch's first bytes
    };

private:
    struct Section {
        std::uint32_t VirtualAddress;
        std::uint32_t Size; // the part of the section that the file holds
        std::uint32_t FileOffset;
    };

    PeImage(ReadFunction read, PeFormat format, std::vector<Section> sections);
    // The file offset and size of size bytes at rva, when one section holds them all.
    std::optional<std::uint64_t> FileOffsetAtRva(std::uint32_t rva, std::uint32_t size) const;

    ReadFunction Reader;
    PeFormat FormatValue;
    std::vector<Section> Sections;
    Window ResourceDirectory; // from the resource directory's start to the end of its section
};

} // namespace mirtovan
