// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the page a browser shows, through the system's print dialog.

namespace mirtovan {

class WebBrowser;

// Blanks the page-setup values "header" and "footer" while the user picks a printer (ExecModal) and the page
// prints, then writes the user's values back - also when printing is cancelled or fails. Every failure is
// silent.
void PrintPage(WebBrowser& browser);

} // namespace mirtovan
