// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file path as it stands in a res:// address. The path's bytes (UTF-8 on this system) are percent-encoded,
// all but the unreserved characters and "/", so that a folder named with "#", "?", "%", a blank or a letter
// outside ASCII survives the page's own code page and the browser's address parsing; the resolver decodes the
// address once.

#include <string>
#include <string_view>

namespace mirtovan {

std::string EncodeResPath(std::string_view path);

// Every "%XX" with two hex digits becomes its byte; any other "%" stays as it is.
std::string DecodeResPath(std::string_view text);

} // namespace mirtovan
