#include "platform/ResourceModule.h"

#include "platform/MappedFile.h"
#include "platform/PeImage.h"

#include <map>
#include <memory>
#include <mutex>

namespace mirtovan {
namespace {

struct OpenModule {
    MappedFile File;
    PeImage Image; // views into File
};

struct ModuleTable {
    std::mutex Lock;
    std::map<ModuleHandle, std::unique_ptr<OpenModule>> Modules;
    ModuleHandle LastHandle = 0;
};

ModuleTable& Table() {
    static ModuleTable table;
    return table;
}

} // namespace

ModuleHandle LoadResourceModule(const std::string& path) {
    auto file = MappedFile::Open(path);
    if (!file)
        return 0;
    auto image = PeImage::Parse(file->Bytes());
    if (!image)
        return 0;
    auto module = std::make_unique<OpenModule>(OpenModule{std::move(*file), *image});
    auto& table = Table();
    const std::lock_guard guard(table.Lock);
    const ModuleHandle handle = ++table.LastHandle;
    table.Modules.emplace(handle, std::move(module));
    return handle;
}

void FreeResourceModule(ModuleHandle handle) {
    auto& table = Table();
    const std::lock_guard guard(table.Lock);
    table.Modules.erase(handle);
}

std::optional<std::string_view> FindResourceBytes(ModuleHandle handle, std::uint16_t type,
                                                  std::string_view name) {
    auto& table = Table();
    const std::lock_guard guard(table.Lock);
    const auto found = table.Modules.find(handle);
    if (found == table.Modules.end())
        return std::nullopt;
    return found->second->Image.FindResource(type, name);
}

} // namespace mirtovan
