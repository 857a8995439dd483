#pragma once
// The demo install that the build assembles (<build>/demo/install), opened the way the reader opens it.

#include "ResourceModule.h"

#include <string>
#include <string_view>

namespace mirtovan::testing {

inline std::string DemoFile(std::string_view name) {
    return std::string(MIRTOVAN_DEMO_DIR) + "/" + std::string(name);
}

// A plug-in database or the resource library of the demo install, loaded as a module for one test.
class DemoModule {
public:
    explicit DemoModule(std::string_view file) : Handle(LoadResourceModule(DemoFile(file))) {}
    DemoModule(const DemoModule&) = delete;
    DemoModule& operator=(const DemoModule&) = delete;
    ~DemoModule() { FreeResourceModule(Handle); }

    bool Loaded() const { return Handle != 0; }
    // The resource's text; empty when it is missing.
    std::string Text(std::string_view name) const {
        const auto bytes = FindResourceBytes(Handle, RT_HTML, name);
        return bytes ? std::string(*bytes) : std::string();
    }
    bool Holds(std::string_view name) const { return FindResourceBytes(Handle, RT_HTML, name).has_value(); }

private:
    ModuleHandle Handle;
};

} // namespace mirtovan::testing
