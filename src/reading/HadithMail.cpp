// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithMail.h"

#include "data/PlainText.h"
#include "data/ProductInfo.h"
#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "platform/MapiMail.h"

namespace mirtovan {

std::string HadithPlainText(std::string_view mailText, StoredTextForm form) {
    // The mail text splits at '|' into subject, reference line and text; the subject is not used
    // here.
    const auto [subject, referenceLine, rest] = SplitRecord3(mailText);
    return referenceLine + "\r\n" +
           (form == StoredTextForm::WithReferences ? ImportedPlainText(rest) : HtmlToPlainText(rest, ""));
}

MailMessage HadithMailMessage(std::string_view mailText, StoredTextForm form) {
    // The subject is the mail text's first field. The four CR LF leave three empty lines between
    // the hadith and the footer of title and version, maker and web address.
    return {StoredTextToUtf8(ExtractField(mailText, '|', 1), form),
            StoredTextToUtf8(HadithPlainText(mailText, form) + "\r\n\r\n\r\n\r\n" +
                                 std::string(ApplicationTitle) + " " + std::string(VersionText) +
                                 "\r\nVelkarin Solutions (UK).\r\n" + std::string(MakerWebAddress),
                             form)};
}

int SendHadithMail(std::string_view mailText, const ProgramWaitFunction& wait, StoredTextForm form) {
    // A blank mail text returns before any message is built or the composer is started.
    if (TrimBlanks(mailText).empty())
        return 0;
    const MailMessage mail = HadithMailMessage(mailText, form);
    return SendMailUtf8(mail.Subject, mail.Body, wait);
}

} // namespace mirtovan
