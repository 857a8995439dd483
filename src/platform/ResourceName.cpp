// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ResourceName.h"

namespace mirtovan {

// At most five digits keeps value below 100000, so it cannot overflow before the range check:
// "65536" passes the length test but fails that check. Leading zeros count, so "00023" gives 23.
std::optional<std::uint16_t> DecimalResourceId(std::string_view name) {
    if (name.empty() || name.size() > 5)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<std::uint16_t> HashResourceId(std::string_view name) {
    // "#" alone is refused; "#x" fails in DecimalResourceId.
    if (name.size() < 2 || name.front() != '#')
        return std::nullopt;
    return DecimalResourceId(name.substr(1));
}

} // namespace mirtovan
