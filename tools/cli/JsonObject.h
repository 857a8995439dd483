// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One JSON object on one line, built of named texts and numbers: the form --json prints.

#include <string>
#include <string_view>

namespace mirtovan {

// The JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped, the rest as it
// is.
std::string JsonString(std::string_view utf8);

class JsonObject {
public:
    JsonObject& Add(std::string_view name, std::string_view utf8);
    JsonObject& Add(std::string_view name, long long number);
    // "{...}" without a line end.
    std::string Text() const { return Members + "}"; }

private:
    void AddName(std::string_view name);

    std::string Members = "{";
};

} // namespace mirtovan
