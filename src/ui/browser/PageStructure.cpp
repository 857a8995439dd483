// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/PageStructure.h"

namespace mirtovan {

QString HadithStructureScript() {
    // A hadith's block: a table of class t1 whose first row holds the marker picture and the heading
    // (font of class g1). The picture keeps its alternative text, which a picture that cannot be drawn shows
    // in its place: emptied, it would change the page's layout under the reader.
    return QStringLiteral("(function() {"
                          "  for (const heading of document.querySelectorAll('table.t1 font.g1')) {"
                          "    heading.setAttribute('role', 'heading');"
                          "    heading.setAttribute('aria-level', '2');"
                          "    const picture = heading.closest('tr').querySelector('img[alt]');"
                          "    if (picture) picture.setAttribute('role', 'presentation');"
                          "  }"
                          "})();");
}

} // namespace mirtovan
