// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ResourceDllWriter.h"

#include "platform/ResourceName.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <variant>

namespace mirtovan {
namespace {

constexpr std::uint32_t FileAlignment = 0x200;
constexpr std::uint32_t SectionAlignment = 0x1000;
constexpr std::uint32_t HeadersSize = 0x200;
constexpr std::uint32_t ResourceRva = SectionAlignment;
constexpr std::uint32_t PeHeaderOffset = 0x40;
constexpr std::uint32_t DataDirectoryCount = 16;
constexpr std::uint16_t LanguageEnglishUs = 0x0409;
// Resources beyond this would no longer fit the 32-bit sizes of a PE image.
constexpr std::uint64_t MaximumSectionSize = 0x7FFF0000;

constexpr std::uint64_t Align(std::uint64_t value, std::uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}
    void U16(std::uint64_t value) { Little(value, 2); }
    void U32(std::uint64_t value) { Little(value, 4); }
    void U64(std::uint64_t value) { Little(value, 8); }
    void Bytes(std::string_view bytes) { out_ += bytes; }
    void PadTo(std::uint64_t size) { out_.resize(size, '\0'); }
    std::size_t Size() const { return out_.size(); }

private:
    void Little(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i)
            out_ += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    std::string& out_;
};

// A resource name as stored: a numeric id or upper-case UTF-16 text.
using StoredName = std::variant<std::u16string, std::uint16_t>;

StoredName StoreName(const std::string& name) {
    if (name.empty())
        throw std::invalid_argument("a resource name is empty");
    if (const auto id = HashResourceId(name))
        return *id;
    if (name.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::invalid_argument("the resource name \"" + name.substr(0, 40) + "...\" is too long");
    std::u16string text;
    for (char c : name)
        text += FoldResourceNameChar(ResourceNameChar(c));
    return text;
}

// Named entries first, in ordinal order of their UTF-16 units, then numeric ids in ascending order: the order
// in which the Windows loader searches them.
bool StoredBefore(const StoredName& a, const StoredName& b) {
    if (a.index() != b.index())
        return a.index() < b.index();
    return a < b;
}

struct Resource {
    StoredName Name;
    const std::string* Bytes;
};

using ResourceTree = std::map<std::uint16_t, std::vector<Resource>>;

ResourceTree SortedTree(const std::vector<ResourceEntry>& entries) {
    ResourceTree tree;
    for (const auto& entry : entries)
        tree[entry.Type].push_back({StoreName(entry.Name), &entry.Bytes});
    for (auto& [type, resources] : tree) {
        std::stable_sort(resources.begin(), resources.end(),
                         [](const Resource& a, const Resource& b) { return StoredBefore(a.Name, b.Name); });
        const auto twin =
            std::adjacent_find(resources.begin(), resources.end(),
                               [](const Resource& a, const Resource& b) { return a.Name == b.Name; });
        if (twin != resources.end()) {
            std::string shown;
            if (const auto* text = std::get_if<std::u16string>(&twin->Name))
                for (char16_t c : *text)
                    shown += static_cast<char>(c);
            else
                shown.append("#").append(std::to_string(std::get<std::uint16_t>(twin->Name)));
            throw std::invalid_argument("two resources of type " + std::to_string(type) + " are named \"" +
                                        shown + "\" (names are compared without regard to case)");
        }
    }
    return tree;
}

// The .rsrc section: the directory tables, the name strings, the data entries, then the data, each resource's
// data aligned to 8 bytes.
std::string BuildResourceSection(const ResourceTree& tree) {
    std::size_t resourceCount = 0;
    for (const auto& [type, resources] : tree)
        resourceCount += resources.size();

    const std::uint64_t directoriesSize =
        16 + 8 * tree.size() + 16 * tree.size() + 8 * resourceCount + (16 + 8) * resourceCount;
    std::uint64_t stringsSize = 0;
    for (const auto& [type, resources] : tree)
        for (const auto& resource : resources)
            if (const auto* text = std::get_if<std::u16string>(&resource.Name))
                stringsSize += 2 + 2 * text->size();
    const std::uint64_t dataEntriesOffset = Align(directoriesSize + stringsSize, 4);
    std::uint64_t dataOffset = Align(dataEntriesOffset + 16 * resourceCount, 8);
    std::uint64_t sectionSize = dataOffset;
    for (const auto& [type, resources] : tree)
        for (const auto& resource : resources)
            sectionSize = Align(sectionSize + resource.Bytes->size(), 8);
    if (sectionSize > MaximumSectionSize)
        throw std::length_error("the resources are too large for a DLL");

    std::string section;
    section.reserve(sectionSize);
    ByteWriter out(section);
    auto directoryHeader = [&out](std::size_t named, std::size_t numbered) {
        out.U32(0); // characteristics
        out.U32(0); // time stamp
        out.U32(0); // version
        out.U16(named);
        out.U16(numbered);
    };
    constexpr std::uint32_t Subdirectory = 0x80000000u;
    constexpr std::uint32_t NamedEntry = 0x80000000u;

    // Type level
    std::uint64_t nextDirectory = 16 + 8 * tree.size();
    directoryHeader(0, tree.size());
    for (const auto& [type, resources] : tree) {
        out.U32(type);
        out.U32(Subdirectory | nextDirectory);
        nextDirectory += 16 + 8 * resources.size();
    }
    // Name level
    std::uint64_t nextString = directoriesSize;
    for (const auto& [type, resources] : tree) {
        const auto named = std::count_if(resources.begin(), resources.end(), [](const Resource& r) {
            return std::holds_alternative<std::u16string>(r.Name);
        });
        directoryHeader(named, resources.size() - named);
        for (const auto& resource : resources) {
            if (const auto* text = std::get_if<std::u16string>(&resource.Name)) {
                out.U32(NamedEntry | nextString);
                nextString += 2 + 2 * text->size();
            } else {
                out.U32(std::get<std::uint16_t>(resource.Name));
            }
            out.U32(Subdirectory | nextDirectory);
            nextDirectory += 16 + 8;
        }
    }
    // Language level: one language each
    std::uint64_t nextDataEntry = dataEntriesOffset;
    for (std::size_t i = 0; i < resourceCount; ++i) {
        directoryHeader(0, 1);
        out.U32(LanguageEnglishUs);
        out.U32(nextDataEntry);
        nextDataEntry += 16;
    }
    for (const auto& [type, resources] : tree)
        for (const auto& resource : resources)
            if (const auto* text = std::get_if<std::u16string>(&resource.Name)) {
                out.U16(text->size());
                for (char16_t c : *text)
                    out.U16(c);
            }
    out.PadTo(dataEntriesOffset);
    for (const auto& [type, resources] : tree)
        for (const auto& resource : resources) {
            out.U32(ResourceRva + dataOffset);
            out.U32(resource.Bytes->size());
            out.U32(0); // code page
            out.U32(0);
            dataOffset = Align(dataOffset + resource.Bytes->size(), 8);
        }
    for (const auto& [type, resources] : tree)
        for (const auto& resource : resources) {
            out.PadTo(Align(out.Size(), 8));
            out.Bytes(*resource.Bytes);
        }
    out.PadTo(sectionSize);
    return section;
}

} // namespace

std::string BuildResourceDll(const std::vector<ResourceEntry>& entries, PeMachine machine) {
    const std::string section = BuildResourceSection(SortedTree(entries));
    const bool wide = machine == PeMachine::Amd64;
    const std::uint64_t rawSize = Align(section.size(), FileAlignment);
    const std::uint64_t imageSize = ResourceRva + Align(section.size(), SectionAlignment);

    std::string file;
    file.reserve(HeadersSize + rawSize);
    ByteWriter out(file);
    // DOS header: only the signature and the offset of the PE header matter.
    out.Bytes("MZ");
    out.PadTo(0x3C);
    out.U32(PeHeaderOffset);
    out.PadTo(PeHeaderOffset);

    out.Bytes(std::string_view("PE\0\0", 4));
    out.U16(wide ? 0x8664 : 0x014C); // machine
    out.U16(1);                      // sections
    out.U32(0);                      // time stamp: none, so the bytes are reproducible
    out.U32(0);                      // symbol table
    out.U32(0);
    out.U16(wide ? 240 : 224); // optional header size
    // Executable image, DLL; 32-bit machine or large-address aware
    out.U16(0x0002 | 0x2000 | (wide ? 0x0020 : 0x0100));

    out.U16(wide ? 0x20B : 0x10B);
    out.U16(0x0E);        // linker version 14.0
    out.U32(0);           // code size
    out.U32(rawSize);     // initialised data size
    out.U32(0);           // uninitialised data size
    out.U32(0);           // entry point: none
    out.U32(ResourceRva); // base of code
    if (!wide)
        out.U32(ResourceRva); // base of data
    if (wide)
        out.U64(0x180000000);
    else
        out.U32(0x10000000); // image base
    out.U32(SectionAlignment);
    out.U32(FileAlignment);
    out.U16(5); // operating system version 5.1, 5.2 for 64 bits
    out.U16(wide ? 2 : 1);
    out.U32(0); // image version
    out.U16(5); // subsystem version, the same
    out.U16(wide ? 2 : 1);
    out.U32(0); // Win32 version
    out.U32(imageSize);
    out.U32(HeadersSize);
    out.U32(0);               // checksum
    out.U16(2);               // subsystem: Windows GUI
    out.U16(0x0100 | 0x0400); // DLL characteristics: NX compatible, no structured exception handlers
    for (std::uint64_t value : {0x100000, 0x1000, 0x100000, 0x1000}) { // stack and heap reserve, commit
        if (wide)
            out.U64(value);
        else
            out.U32(value);
    }
    out.U32(0); // loader flags
    out.U32(DataDirectoryCount);
    for (std::uint32_t i = 0; i < DataDirectoryCount; ++i) {
        out.U32(i == 2 ? ResourceRva : 0);
        out.U32(i == 2 ? section.size() : 0);
    }

    out.Bytes(std::string_view(".rsrc\0\0\0", 8));
    out.U32(section.size()); // virtual size
    out.U32(ResourceRva);
    out.U32(rawSize);
    out.U32(HeadersSize); // file offset of the data
    out.U32(0);           // relocations
    out.U32(0);           // line numbers
    out.U16(0);
    out.U16(0);
    out.U32(0x40000040); // initialised data, readable

    out.PadTo(HeadersSize);
    out.Bytes(section);
    out.PadTo(HeadersSize + rawSize);
    return file;
}

} // namespace mirtovan
