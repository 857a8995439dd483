#pragma once
// Resource-only libraries opened as modules: the file is mapped read-only and its resources are read in
// place. Nothing in a module is ever executed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mirtovan {

using ModuleHandle = std::uintptr_t; // 0 = none

inline constexpr std::uint16_t RT_HTML = 23;

// Maps the file and checks its PE headers; 0 when it cannot.
ModuleHandle LoadResourceModule(const std::string& path);

// Releases a module; 0 and unknown handles are ignored.
void FreeResourceModule(ModuleHandle handle);

// The bytes of a resource, in its first language. Names are compared without regard to case; "#23" names the
// numeric id 23, and a plain decimal name matches that text or that id. The view stays valid until
// FreeResourceModule. A damaged file, a missing resource or an unknown handle give nullopt.
std::optional<std::string_view> FindResourceBytes(ModuleHandle handle, std::uint16_t type,
                                                  std::string_view name);

// A module that releases itself: the owner of an open plug-in database or library holds one of these.
class LoadedModule {
public:
    LoadedModule() = default;
    // Loads path; Handle() stays 0 when it cannot be loaded.
    explicit LoadedModule(const std::string& path) : HandleValue(LoadResourceModule(path)) {}
    ~LoadedModule() { FreeResourceModule(HandleValue); }
    LoadedModule(LoadedModule&& other) noexcept : HandleValue(std::exchange(other.HandleValue, 0)) {}
    LoadedModule& operator=(LoadedModule&& other) noexcept {
        if (this != &other) {
            FreeResourceModule(HandleValue);
            HandleValue = std::exchange(other.HandleValue, 0);
        }
        return *this;
    }

    ModuleHandle Handle() const { return HandleValue; }

private:
    ModuleHandle HandleValue = 0;
};

} // namespace mirtovan
