// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tooltips that show their text as it stands. Qt shows a tooltip that looks like markup as rich text, and
// rich text loads the pictures it names (from local files too) while the tooltip is laid out; a tooltip here
// carries texts from a collection's files, which are never markup.

namespace mirtovan {

// Makes every tooltip label of the application plain text from then on: each one is set to plain text as Qt
// builds it, before it takes its text. Installs itself once; later calls do nothing. Needs the application.
void ShowToolTipsAsPlainText();

} // namespace mirtovan
