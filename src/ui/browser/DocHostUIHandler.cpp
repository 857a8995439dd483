// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/DocHostUIHandler.h"

namespace mirtovan {

bool TDocHostUIHandler::ShowContextMenu(const QPoint&) const {
    return true;
}

} // namespace mirtovan
