// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithMail.h"

#include "data/PlainText.h"
#include "data/ProductInfo.h"
#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "platform/MapiMail.h"

namespace mirtovan {

std::string HadithPlainText(std::string_view mailText) {
    const auto [subject, referenceLine, rest] = SplitRecord3(mailText);
    return referenceLine + "\r\n" + HtmlToPlainText(rest, "");
}

MailMessage HadithMailMessage(std::string_view mailText) {
    return {ExtractField(mailText, '|', 1),
            HadithPlainText(mailText) + "\r\n\r\n\r\n\r\n" + std::string(ApplicationTitle) + " " +
                std::string(VersionText) + "\r\nVelkarin Solutions (UK).\r\n" + std::string(MakerWebAddress)};
}

int SendHadithMail(std::string_view mailText, const ProgramWaitFunction& wait) {
    if (TrimBlanks(mailText).empty())
        return 0;
    const MailMessage mail = HadithMailMessage(mailText);
    return SendMapiMail(mail.Subject, mail.Body, wait);
}

} // namespace mirtovan
