// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An install folder holding a Shahi Bukhari database that carries its own list of four books, as an imported
// collection does: the compiled table has 93 books with other titles.

#include "platform/ResourceDllWriter.h"
#include "support/TemporaryDirectory.h"

#include <string>

namespace mirtovan::testing {

inline constexpr const char* OwnLongTitle = "2. Prayers of the Night and of the Day in Travel";

inline std::string WriteOwnBookListInstall(const TemporaryDirectory& folder) {
    folder.Write(
        "Bukhari32.dll",
        BuildResourceDll({
            {"books", RT_HTML,
             std::string("1. Beginning of Revelation\r\n") + OwnLongTitle + "\r\n3. Fasting\r\n4. Trade\r\n"},
            {"sb0", RT_HTML, "<p>Imported.</p>"},
            {"sb1", RT_HTML, "|001|001|Umar|Deeds are by intentions\r\n"},
            {"sb2", RT_HTML, "|002|002|Aisha|The night prayer\r\n|002|003||The day prayer\r\n"},
            {"sb3", RT_HTML, "|003|004|Abu Huraira|Fasting is a shield\r\n"},
            {"sb4", RT_HTML, "|004|7563|Ibn Umar|Honest trade\r\n"},
        }));
    return folder.Path().string();
}

} // namespace mirtovan::testing
