#pragma once
// A read-only view of a PE file (PE32 or PE32+) held in memory: its headers, its section table and its
// resource directory. Every offset, size and count taken from the file is checked before use, so a damaged or
// hostile file only ever gives "not a PE file" or "not found". Nothing in the file is executed.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mirtovan {

enum class PeFormat { Pe32, Pe32Plus };

class PeImage {
public:
    // nullopt when the bytes are not a PE file with readable headers and section table. The image keeps views
    // into bytes, which must outlive it.
    static std::optional<PeImage> Parse(std::string_view bytes);

    PeFormat Format() const { return format_; }

    // The bytes of the resource of this type and name in its first language. Names are compared without
    // regard to case; "#23" names the numeric id 23, and a plain decimal name matches that text or that id.
    std::optional<std::string_view> FindResource(std::uint16_t type, std::string_view name) const;

private:
    struct Section {
        std::uint32_t VirtualAddress;
        std::uint32_t Size; // the part of the section that the file holds
        std::uint32_t FileOffset;
    };

    PeImage(std::string_view bytes, PeFormat format, std::vector<Section> sections);
    std::optional<std::string_view> BytesAtRva(std::uint32_t rva, std::uint32_t size) const;
    std::string_view SectionRestAtRva(std::uint32_t rva) const;

    std::string_view bytes_;
    PeFormat format_;
    std::vector<Section> sections_;
    std::string_view resources_; // from the resource directory's start to the end of its section
};

} // namespace mirtovan
