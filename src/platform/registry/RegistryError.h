// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace mirtovan {

// A read of a value that is not text, a hive file that is damaged or not a regular file, or a write that the
// hive file refuses. The text names the file.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mirtovan
