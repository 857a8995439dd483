#include "ui/commands/PrintCommands.h"

#include "ui/browser/PrintPage.h"
#include "ui/commands/ReadingWindow.h"

namespace mirtovan {

void PrintCommands::PrintBtnClick() {
    PrintPage(Window.PageBrowser());
}

} // namespace mirtovan
