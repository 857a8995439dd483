// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/PrintCommands.h"

#include "ui/browser/PrintPage.h"
#include "ui/commands/ReadingWindow.h"

namespace mirtovan {

// Prints what the reading browser shows at the moment.
void PrintCommands::PrintBtnClick() {
    PrintPage(Window.PageBrowser());
}

} // namespace mirtovan
