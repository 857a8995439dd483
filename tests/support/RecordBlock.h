// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record's block on its own, as a book page's writer appends it.

#include "data/IndexTitles.h"
#include "reading/PageComposer.h"

#include <string>
#include <string_view>

namespace mirtovan::testing {

inline std::string RenderRecordHtml(CollectionId collection, bool odd, std::string_view record,
                                    std::string_view applicationPath, const IndexPage& index,
                                    std::string_view marker) {
    std::string block;
    RecordBlockWriter(collection, applicationPath, index, marker).Append(block, odd, record);
    return block;
}

} // namespace mirtovan::testing
