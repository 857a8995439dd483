// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sending a hadith's mail text (subject, "|", reference line, "|", the record's text) as a mail.

#include "data/StoredText.h"
#include "platform/DesktopProgram.h"

#include <string>
#include <string_view>

namespace mirtovan {

struct MailMessage {
    std::string Subject;
    std::string Body;
};

// The hadith of a mail text as it is quoted: the reference line, a line break and the text as plain text, in
// the stored form (form: WithReferences for an imported collection, whose text is ImportedPlainText's).
std::string HadithPlainText(std::string_view mailText, StoredTextForm form = StoredTextForm::Windows1252);

// The mail of a mail text in UTF-8: its subject, and a body of HadithPlainText and the program's footer after
// three empty lines.
MailMessage HadithMailMessage(std::string_view mailText, StoredTextForm form = StoredTextForm::Windows1252);

// Hands the mail to the composer (SendMapiMail's way), which it waits for through wait, and returns its
// result (which reports a failure itself). A mail text that is empty or blank (a cancelled dialog) sends
// nothing and gives 0.
int SendHadithMail(std::string_view mailText, const ProgramWaitFunction& wait = WaitForProgram,
                   StoredTextForm form = StoredTextForm::Windows1252);

} // namespace mirtovan
