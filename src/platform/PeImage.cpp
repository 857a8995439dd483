#include "platform/PeImage.h"

#include "platform/ResourceName.h"

#include <algorithm>
#include <cstring>

namespace mirtovan {
namespace {

// Offsets are summed in 64 bits: every value read from the file is at most 32 bits wide, so no sum overflows.
template <typename T> std::optional<T> ReadLittle(std::string_view bytes, std::uint64_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return std::nullopt;
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

constexpr auto U16 = ReadLittle<std::uint16_t>;
constexpr auto U32 = ReadLittle<std::uint32_t>;

constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::uint32_t ResourceDataDirectory = 2;
constexpr std::uint64_t SectionHeaderSize = 40;
constexpr std::uint64_t DirectoryHeaderSize = 16;
constexpr std::uint64_t DirectoryEntrySize = 8;
constexpr std::uint32_t HighBit = 0x80000000u;

// What a directory entry's name field is compared with.
struct EntryQuery {
    std::optional<std::uint16_t> Id;
    std::optional<std::string_view> Text;
};

bool SameName(std::string_view resources, std::uint32_t stringOffset, std::string_view text) {
    const auto length = U16(resources, stringOffset);
    if (!length || *length != text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = U16(resources, stringOffset + 2 + 2 * std::uint64_t{i});
        if (!unit || FoldResourceNameChar(*unit) != FoldResourceNameChar(ResourceNameChar(text[i])))
            return false;
    }
    return true;
}

bool EntryMatches(std::string_view resources, std::uint32_t name, const EntryQuery& query) {
    if (name & HighBit)
        return query.Text && SameName(resources, name & ~HighBit, *query.Text);
    return query.Id && name == *query.Id;
}

// The data field of the first entry of the directory at offset that matches query (any entry when query is
// empty); nullopt when there is none or the directory runs out of the resource data.
std::optional<std::uint32_t> FindEntry(std::string_view resources, std::uint32_t offset,
                                       const EntryQuery& query) {
    const auto named = U16(resources, std::uint64_t{offset} + 12);
    const auto numbered = U16(resources, std::uint64_t{offset} + 14);
    if (!named || !numbered)
        return std::nullopt;
    const bool any = !query.Id && !query.Text;
    const std::uint32_t count = std::uint32_t{*named} + *numbered;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t entry = offset + DirectoryHeaderSize + DirectoryEntrySize * i;
        const auto name = U32(resources, entry);
        const auto data = U32(resources, entry + 4);
        if (!name || !data)
            return std::nullopt;
        if (any || EntryMatches(resources, *name, query))
            return data;
    }
    return std::nullopt;
}

// The offset of the subdirectory that a directory entry's data field points to.
std::optional<std::uint32_t> Subdirectory(std::optional<std::uint32_t> data) {
    if (!data || !(*data & HighBit))
        return std::nullopt;
    return *data & ~HighBit;
}

} // namespace

PeImage::PeImage(std::string_view bytes, PeFormat format, std::vector<Section> sections)
    : bytes_(bytes), format_(format), sections_(std::move(sections)) {}

std::optional<PeImage> PeImage::Parse(std::string_view bytes) {
    if (bytes.size() < 64 || bytes.substr(0, 2) != "MZ")
        return std::nullopt;
    const auto peOffset = U32(bytes, 0x3C);
    if (!peOffset || *peOffset > bytes.size() || bytes.size() - *peOffset < 4 ||
        bytes.substr(*peOffset, 4) != std::string_view("PE\0\0", 4))
        return std::nullopt;
    const std::uint64_t coff = std::uint64_t{*peOffset} + 4;
    const auto sectionCount = U16(bytes, coff + 2);
    const auto optionalSize = U16(bytes, coff + 16);
    const std::uint64_t optional = coff + 20;
    const auto magic = U16(bytes, optional);
    if (!sectionCount || !optionalSize || !magic || (*magic != Pe32Magic && *magic != Pe32PlusMagic))
        return std::nullopt;
    const PeFormat format = *magic == Pe32Magic ? PeFormat::Pe32 : PeFormat::Pe32Plus;

    // The data directories follow the count of them; both lie inside the optional header.
    const std::uint64_t countOffset = format == PeFormat::Pe32 ? 92 : 108;
    const std::uint64_t resourceEntry = countOffset + 4 + 8 * std::uint64_t{ResourceDataDirectory};
    const auto directoryCount = U32(bytes, optional + countOffset);
    std::uint32_t resourceRva = 0;
    if (directoryCount && *directoryCount > ResourceDataDirectory && *optionalSize >= resourceEntry + 8)
        resourceRva = U32(bytes, optional + resourceEntry).value_or(0);

    const std::uint64_t table = optional + *optionalSize;
    if (table > bytes.size() || (bytes.size() - table) / SectionHeaderSize < *sectionCount)
        return std::nullopt;
    std::vector<Section> sections;
    sections.reserve(*sectionCount);
    for (std::uint64_t header = table; header < table + SectionHeaderSize * *sectionCount;
         header += SectionHeaderSize) {
        const std::uint32_t virtualSize = *U32(bytes, header + 8);
        std::uint32_t size = *U32(bytes, header + 16);
        // Data beyond the end of the file counts as absent, so every section lies wholly inside bytes.
        const auto fileOffset =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(*U32(bytes, header + 20), bytes.size()));
        if (virtualSize != 0)
            size = std::min(size, virtualSize);
        size = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, bytes.size() - fileOffset));
        sections.push_back({*U32(bytes, header + 12), size, fileOffset});
    }

    PeImage image(bytes, format, std::move(sections));
    if (resourceRva != 0)
        image.resources_ = image.SectionRestAtRva(resourceRva);
    return image;
}

std::string_view PeImage::SectionRestAtRva(std::uint32_t rva) const {
    for (const auto& section : sections_) {
        if (rva >= section.VirtualAddress && rva - section.VirtualAddress < section.Size) {
            const std::uint32_t skip = rva - section.VirtualAddress;
            return bytes_.substr(section.FileOffset + std::uint64_t{skip}, section.Size - skip);
        }
    }
    return {};
}

std::optional<std::string_view> PeImage::BytesAtRva(std::uint32_t rva, std::uint32_t size) const {
    for (const auto& section : sections_) {
        if (rva >= section.VirtualAddress && rva - section.VirtualAddress <= section.Size &&
            size <= section.Size - (rva - section.VirtualAddress))
            return bytes_.substr(section.FileOffset + std::uint64_t{rva - section.VirtualAddress}, size);
    }
    return std::nullopt;
}

std::optional<std::string_view> PeImage::FindResource(std::uint16_t type, std::string_view name) const {
    if (resources_.empty())
        return std::nullopt;
    EntryQuery nameQuery;
    if (const auto id = HashResourceId(name)) {
        nameQuery.Id = id;
    } else {
        nameQuery.Id = DecimalResourceId(name);
        nameQuery.Text = name;
    }
    // Exactly three levels - type, name, language - so a directory that points back at itself cannot loop.
    const auto names = Subdirectory(FindEntry(resources_, 0, {type, std::nullopt}));
    const auto languages = names ? Subdirectory(FindEntry(resources_, *names, nameQuery)) : std::nullopt;
    const auto data = languages ? FindEntry(resources_, *languages, {}) : std::nullopt;
    if (!data || (*data & HighBit))
        return std::nullopt;
    const auto rva = U32(resources_, *data);
    const auto size = U32(resources_, std::uint64_t{*data} + 4);
    if (!rva || !size)
        return std::nullopt;
    return BytesAtRva(*rva, *size);
}

} // namespace mirtovan
