// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo install that the build assembles (<build>/demo/install), opened the way the reader opens it.

#include "platform/ResourceModule.h"

#include <string>
#include <string_view>

namespace mirtovan::testing {

inline std::string DemoFile(std::string_view name) {
    return std::string(MIRTOVAN_DEMO_DIR) + "/" + std::string(name);
}

// A plug-in database or the resource library of the demo install, loaded as a module for one test.
class DemoModule {
public:
    explicit DemoModule(std::string_view file) : Module(LoadResourceModule(DemoFile(file))) {}
    DemoModule(const DemoModule&) = delete;
    DemoModule& operator=(const DemoModule&) = delete;
    ~DemoModule() { FreeResourceModule(Module); }

    bool Loaded() const { return Module != 0; }
    ModuleHandle Handle() const { return Module; }
    // The resource's text; empty when it is missing.
    std::string Text(std::string_view name) const {
        const auto bytes = FindResourceBytes(Module, RT_HTML, name);
        return bytes ? std::string(*bytes) : std::string();
    }
    bool Holds(std::string_view name) const { return FindResourceBytes(Module, RT_HTML, name).has_value(); }

private:
    ModuleHandle Module;
};

} // namespace mirtovan::testing
