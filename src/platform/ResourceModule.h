// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resource-only libraries opened as modules. The file stays open; its headers are read when it is loaded, its
// resource directory and resources when they are asked for, with positioned reads: a file that another
// process shortens or rewrites meanwhile gives "not found", never a signal. Nothing in a module is ever
// executed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mirtovan {

using ModuleHandle = std::uintptr_t; // 0 = none

inline constexpr std::uint16_t RT_HTML = 23;

// Opens the file and checks its PE headers; 0 when it cannot.
ModuleHandle LoadResourceModule(const std::string& path);

// Releases a module; 0 and unknown handles are ignored.
void FreeResourceModule(ModuleHandle handle);

// A copy of the bytes of a resource, in its first language, read from the file now. Names are compared
// without regard to case; "#23" names the numeric id 23, and a plain decimal name matches that text or that
// id. A damaged or shortened file, a missing resource or an unknown handle give nullopt.
std::optional<std::string> FindResourceBytes(ModuleHandle handle, std::uint16_t type, std::string_view name);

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
