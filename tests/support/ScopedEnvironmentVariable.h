// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets or unsets an environment variable for the life of the object, then puts back what was there.

#include <cstdlib>
#include <optional>
#include <string>

namespace mirtovan::testing {

class ScopedEnvironmentVariable {
public:
    // nullopt unsets the variable.
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
        : Name(std::move(name)) {
        if (const char* old = std::getenv(Name.c_str()))
            Saved = old;
        Set(value);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    ~ScopedEnvironmentVariable() { Set(Saved); }

    void Set(const std::optional<std::string>& value) const {
        if (value)
            ::setenv(Name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(Name.c_str());
    }

private:
    std::string Name;
    std::optional<std::string> Saved;
};

} // namespace mirtovan::testing
