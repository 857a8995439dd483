// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing a mail to the desktop's mail composer, which shows it for the user to address and send.

#include "platform/DesktopProgram.h"

#include <string>
#include <string_view>

namespace mirtovan {

inline constexpr std::string_view MailComposerProgram = "xdg-email";

// Runs "xdg-email --utf8 [--subject S] [--body B]" (an empty text is left out) with the Windows-1252 texts in
// UTF-8 (the body's CR LF line ends as LF: the composer makes its own CR LF), and waits for it through wait. The result is the composer's exit code, or -1 when no composer
// program is on PATH (or it cannot be started). A non-zero result is reported in an error message box,
// "Unable to send hadith email. Ref (n).", before it is returned. A text longer than the system takes in one
// argument starts nothing: the message box says "The hadith is too long to hand to the mail program." and the
// result is -1.
int SendMapiMail(std::string_view subject, std::string_view body,
                 const ProgramWaitFunction& wait = WaitForProgram);

// The same with texts that are UTF-8 already (an imported collection's characters have no single byte).
int SendMailUtf8(std::string_view subject, std::string_view body,
                 const ProgramWaitFunction& wait = WaitForProgram);

} // namespace mirtovan
