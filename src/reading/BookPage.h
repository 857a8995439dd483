// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole book page of the open plug-in database, composed for display.

#include "data/BookList.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"
#include "platform/ResourceModule.h"

#include <string>
#include <string_view>

namespace mirtovan {

inline constexpr std::string_view PageLoadFailedMessage =
    "Unable to load page. You may need to re-start the application.";

// The text of book page `number` of the open plug-in database, composed in one pass into one text: header, an
// empty line, one line per record, tail, each line ended by CR LF. For Shahi Muslim the book's index page is
// loaded into index first. A loader that fails shows its own message and the page goes on without its part;
// any other failure shows PageLoadFailedMessage and keeps what was composed so far. The marker is the one the
// collection's pages highlight (MarkerForBooks, reading/TextMarker.h).
std::string BuildBookPage(ModuleHandle module, const BookList& books, std::string_view applicationPath,
                          const std::string& number, std::string_view marker, IndexPage& index);

} // namespace mirtovan
