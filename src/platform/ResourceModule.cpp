// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ResourceModule.h"

#include "platform/PeImage.h"
#include "platform/ReadOnlyFile.h"

#include <map>
#include <memory>
#include <mutex>

namespace mirtovan {
namespace {

// Each load takes the number after LastHandle, starting at 1, so 0 is never handed out and stays
// free to mean none.
struct ModuleTable {
    std::mutex Lock;
    std::map<ModuleHandle, PeImage> Modules; // each image owns its open file through its read function
    ModuleHandle LastHandle = 0;
};

ModuleTable& Table() {
    // Never destroyed: modules held by other static objects are freed during exit, after this would be gone.
    static ModuleTable& table = *new ModuleTable;
    return table;
}

} // namespace

ModuleHandle LoadResourceModule(const std::string& path) {
    auto opened = ReadOnlyFile::Open(path);
    if (!opened)
        return 0;
    // std::function needs a copyable callable and ReadOnlyFile can only be moved, so the copies of
    // the read function share one file through this pointer.
    auto file = std::make_shared<const ReadOnlyFile>(std::move(*opened));
    // Taken here because file is moved into the lambda below.
    const std::uint64_t size = file->Size();
    auto image =
        PeImage::Parse([file = std::move(file)](std::uint64_t offset,
                                                std::span<char> out) { return file->ReadAt(offset, out); },
                       size);
    if (!image)
        return 0;
    // Parsing is done above without the lock; only the insertion into the table holds it.
    auto& table = Table();
    const std::lock_guard guard(table.Lock);
    const ModuleHandle handle = ++table.LastHandle;
    table.Modules.emplace(handle, std::move(*image));
    return handle;
}

void FreeResourceModule(ModuleHandle handle) {
    auto& table = Table();
    const std::lock_guard guard(table.Lock);
    table.Modules.erase(handle);
}

std::optional<std::string> FindResourceBytes(ModuleHandle handle, std::uint16_t type, std::string_view name) {
    auto& table = Table();
    const std::lock_guard guard(table.Lock);
    const auto found = table.Modules.find(handle);
    if (found == table.Modules.end())
        return std::nullopt;
    // FindResource keeps the resource directory it reads inside the image, so lookups and their
    // file reads stay under the lock.
    return found->second.FindResource(type, name);
}

} // namespace mirtovan
