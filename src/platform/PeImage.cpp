// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PeImage.h"

#include "platform/ResourceName.h"

#include <algorithm>
#include <cstring>

namespace mirtovan {

// Reads a little-endian T at offset at inside the window. The bounds are checked against Length
// before Cover, so at + sizeof(T) cannot run past the window. For example, bytes 4D 5A give
// 0x5A4D.
template <typename T> std::optional<T> PeImage::Window::Little(std::uint64_t at) {
    if (at > Length || Length - at < sizeof(T) || !Cover(at + sizeof(T)))
        return std::nullopt;
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<unsigned char>(Head[at + i])) << (8 * i);
    return value;
}

// Makes Head hold at least the first end bytes of the window. For example, with 4096 bytes held
// and end 4100, want = min(Length, max(4100, 8192, 4096)) = 8192, and 4096 new bytes are read at
// Offset + 4096.
bool PeImage::Window::Cover(std::uint64_t end) {
    if (end <= Head.size())
        return true;
    // Grow by doubling, so that walking a directory entry by entry costs a few reads, not one per entry.
    constexpr std::uint64_t FirstRead = 4096;
    const std::uint64_t had = Head.size();
    const std::uint64_t want = std::min(Length, std::max({end, 2 * had, FirstRead}));
    // The buffer is resized before the span is taken, so the span points into the grown storage.
    Head.resize(want);
    if (!Reader(Offset + had, std::span<char>(Head.data() + had, want - had))) {
        // When the read fails, Head shrinks back, so the bytes read earlier stay valid for later
        // calls.
        Head.resize(had);
        return false;
    }
    return true;
}

namespace {

// Offsets are summed in 64 bits: every value read from the file is at most 32 bits wide, so no sum overflows.
std::optional<std::uint16_t> U16(PeImage::Window& window, std::uint64_t at) {
    return window.Little<std::uint16_t>(at);
}
std::optional<std::uint32_t> U32(PeImage::Window& window, std::uint64_t at) {
    return window.Little<std::uint32_t>(at);
}

// These are the optional-header magic values of 32-bit and 64-bit images.
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
// This is the index of the resource table among the data directories; each directory entry holds
// an RVA and a size, 8 bytes together.
constexpr std::uint32_t ResourceDataDirectory = 2;
constexpr std::uint64_t SectionHeaderSize = 40;
constexpr std::uint64_t DirectoryHeaderSize = 16;
constexpr std::uint64_t DirectoryEntrySize = 8;
// A name field with this bit set is an offset to a string; a data field with it set is an offset
// to a subdirectory.
constexpr std::uint32_t HighBit = 0x80000000u;

// What a directory entry's name field is compared with.
struct EntryQuery {
    // Id is matched against numbered entries and Text against named ones; both may be set at once.
    std::optional<std::uint16_t> Id;
    std::optional<std::string_view> Text;
};

// The string is a 16-bit length followed by that many 16-bit units. Both sides pass through
// FoldResourceNameChar, and each byte of text first goes through ResourceNameChar.
bool SameName(PeImage::Window& resources, std::uint32_t stringOffset, std::string_view text) {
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

// A named entry is compared only with Text and a numbered one only with Id; a query lacking that
// side never matches it.
bool EntryMatches(PeImage::Window& resources, std::uint32_t name, const EntryQuery& query) {
    if (name & HighBit)
        return query.Text && SameName(resources, name & ~HighBit, *query.Text);
    return query.Id && name == *query.Id;
}

// The data field of the first entry of the directory at offset that matches query (any entry when query is
// empty); nullopt when there is none or the directory runs out of the resource data.
std::optional<std::uint32_t> FindEntry(PeImage::Window& resources, std::uint32_t offset,
                                       const EntryQuery& query) {
    // The header counts named entries at +12 and numbered ones at +14; the entries follow at +16,
    // 8 bytes each. For example, entry 2 of a directory at 0x100 lies at 0x120.
    const auto named = U16(resources, std::uint64_t{offset} + 12);
    const auto numbered = U16(resources, std::uint64_t{offset} + 14);
    if (!named || !numbered)
        return std::nullopt;
    const bool any = !query.Id && !query.Text;
    // The sum is at most 131070, which fits in 32 bits.
    const std::uint32_t count = std::uint32_t{*named} + *numbered;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t entry = offset + DirectoryHeaderSize + DirectoryEntrySize * i;
        const auto name = U32(resources, entry);
        const auto data = U32(resources, entry + 4);
        if (!name || !data)
            return std::nullopt;
        // The first match in file order wins.
        if (any || EntryMatches(resources, *name, query))
            return data;
    }
    return std::nullopt;
}

// The offset of the subdirectory that a directory entry's data field points to.
std::optional<std::uint32_t> Subdirectory(std::optional<std::uint32_t> data) {
    // A data field without the high bit is a leaf, not a directory, so it gives nullopt here.
    if (!data || !(*data & HighBit))
        return std::nullopt;
    return *data & ~HighBit;
}

} // namespace

PeImage::PeImage(ReadFunction read, PeFormat format, std::vector<Section> sections)
    : Reader(std::move(read)), FormatValue(format), Sections(std::move(sections)) {}

// The lambda holds only the view, so bytes must stay valid for as long as the image is used,
// because FindResource reads through it later.
std::optional<PeImage> PeImage::Parse(std::string_view bytes) {
    return Parse(
        [bytes](std::uint64_t offset, std::span<char> out) {
            // The check is written as a subtraction so that offset + out.size() cannot overflow.
            if (offset > bytes.size() || bytes.size() - offset < out.size())
                return false;
            std::memcpy(out.data(), bytes.data() + offset, out.size());
            return true;
        },
        bytes.size());
}

std::optional<PeImage> PeImage::Parse(ReadFunction read, std::uint64_t size) {
    Window file(read, 0, size);
    const auto mz = U16(file, 0);
    // 64 bytes cover the DOS header, whose 32-bit offset of the PE signature lies at 0x3C.
    if (size < 64 || !mz || *mz != 0x5A4D) // "MZ"
        return std::nullopt;
    const auto peOffset = U32(file, 0x3C);
    // A failed read gives nullopt, which is unequal to the signature, so a short file is refused
    // here too.
    if (!peOffset || U32(file, *peOffset) != 0x4550) // "PE\0\0"
        return std::nullopt;
    // The COFF header follows the 4-byte signature: the section count is at +2, the
    // optional-header size at +16, and the optional header itself at +20.
    const std::uint64_t coff = std::uint64_t{*peOffset} + 4;
    const auto sectionCount = U16(file, coff + 2);
    const auto optionalSize = U16(file, coff + 16);
    const std::uint64_t optional = coff + 20;
    const auto magic = U16(file, optional);
    if (!sectionCount || !optionalSize || !magic || (*magic != Pe32Magic && *magic != Pe32PlusMagic))
        return std::nullopt;
    const PeFormat format = *magic == Pe32Magic ? PeFormat::Pe32 : PeFormat::Pe32Plus;

    // The data directories follow the count of them; both lie inside the optional header.
    const std::uint64_t countOffset = format == PeFormat::Pe32 ? 92 : 108;
    // For PE32 this is 92 + 4 + 16 = 112, so the resource RVA lies at optional + 112 and needs an
    // optional header of at least 120 bytes.
    const std::uint64_t resourceEntry = countOffset + 4 + 8 * std::uint64_t{ResourceDataDirectory};
    const auto directoryCount = U32(file, optional + countOffset);
    std::uint32_t resourceRva = 0;
    // Otherwise resourceRva stays 0, and FindResource later finds nothing.
    if (directoryCount && *directoryCount > ResourceDataDirectory && *optionalSize >= resourceEntry + 8)
        resourceRva = U32(file, optional + resourceEntry).value_or(0);

    const std::uint64_t table = optional + *optionalSize;
    // Dividing avoids multiplying the count by 40. For example, a size of 1000 with the table at
    // 900 leaves room for 100 / 40 = 2 sections.
    if (table > size || (size - table) / SectionHeaderSize < *sectionCount)
        return std::nullopt;
    std::vector<Section> sections;
    sections.reserve(*sectionCount);
    for (std::uint64_t header = table; header < table + SectionHeaderSize * *sectionCount;
         header += SectionHeaderSize) {
        const auto virtualAddress = U32(file, header + 12);
        const auto virtualSize = U32(file, header + 8);
        const auto rawSize = U32(file, header + 16);
        const auto rawOffset = U32(file, header + 20);
        if (!virtualAddress || !virtualSize || !rawSize || !rawOffset)
            return std::nullopt; // the file was shortened while it was read
        // Data beyond the end of the file counts as absent, so every section lies wholly inside the file.
        const auto fileOffset = static_cast<std::uint32_t>(std::min<std::uint64_t>(*rawOffset, size));
        std::uint32_t sectionSize = *rawSize;
        // A virtual size of 0 means the raw size is used; otherwise the smaller of the two
        // applies.
        if (*virtualSize != 0)
            sectionSize = std::min(sectionSize, *virtualSize);
        sectionSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(sectionSize, size - fileOffset));
        sections.push_back({*virtualAddress, sectionSize, fileOffset});
    }

    PeImage image(std::move(read), format, std::move(sections));
    if (resourceRva != 0) {
        for (const auto& section : image.Sections) {
            // The section holding the resource RVA gives the window: it starts at the directory
            // and runs to the section's end, so offsets in the resource tree count from the
            // directory's start.
            if (resourceRva >= section.VirtualAddress &&
                resourceRva - section.VirtualAddress < section.Size) {
                const std::uint32_t skip = resourceRva - section.VirtualAddress;
                image.ResourceDirectory =
                    Window(image.Reader, std::uint64_t{section.FileOffset} + skip, section.Size - skip);
                break;
            }
        }
    }
    return image;
}

std::optional<std::uint64_t> PeImage::FileOffsetAtRva(std::uint32_t rva, std::uint32_t size) const {
    for (const auto& section : Sections) {
        // <= admits a range that ends exactly at the section's end. For example, with a section at
        // VA 0x1000 of size 0x200, RVA 0x1100 of size 0x100 maps, but size 0x101 does not.
        if (rva >= section.VirtualAddress && rva - section.VirtualAddress <= section.Size &&
            size <= section.Size - (rva - section.VirtualAddress))
            return section.FileOffset + std::uint64_t{rva - section.VirtualAddress};
    }
    return std::nullopt;
}

std::optional<std::string> PeImage::FindResource(std::uint16_t type, std::string_view name) {
    if (ResourceDirectory.Empty())
        return std::nullopt;
    EntryQuery nameQuery;
    // A name that HashResourceId turns into an id is matched by that id alone; any other name
    // matches a named entry spelled the same, or a numbered one with DecimalResourceId's value.
    if (const auto id = HashResourceId(name)) {
        nameQuery.Id = id;
    } else {
        nameQuery.Id = DecimalResourceId(name);
        nameQuery.Text = name;
    }
    // Exactly three levels - type, name, language - so a directory that points back at itself cannot loop.
    const auto names = Subdirectory(FindEntry(ResourceDirectory, 0, {type, std::nullopt}));
    const auto languages =
        names ? Subdirectory(FindEntry(ResourceDirectory, *names, nameQuery)) : std::nullopt;
    // The first language found is taken, whichever it is.
    const auto data = languages ? FindEntry(ResourceDirectory, *languages, {}) : std::nullopt;
    // The third level must be a leaf; the high bit would mean yet another directory.
    if (!data || (*data & HighBit))
        return std::nullopt;
    // The leaf holds the data's RVA at +0 and its size at +4, read through the directory window.
    const auto rva = U32(ResourceDirectory, *data);
    const auto size = U32(ResourceDirectory, std::uint64_t{*data} + 4);
    if (!rva || !size)
        return std::nullopt;
    const auto offset = FileOffsetAtRva(*rva, *size);
    if (!offset)
        return std::nullopt;
    std::string bytes(*size, '\0');
    // The resource bytes are read straight through Reader at their file offset, not through the
    // window.
    if (!Reader(*offset, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace mirtovan
