// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithMail.h"

#include "support/MessageRecorder.h"
#include "support/RunCommand.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mirtovan;
using namespace mirtovan::testing;
using namespace std::string_literals;
using namespace std::string_view_literals;

// The mail text is split at '|'. Field 1 is the subject and field 2 the heading, and the body
// follows. Closing paragraphs become blank lines, <br> becomes CR LF, and four CR LF go before the
// footer.
TEST(HadithMail, SubjectAndBodyWithTheFooter) {
    const MailMessage mail = HadithMailMessage(
        "Mirtovan : Extras.|Book 2. An Nawawi's Forty Hadith. Hadith 020.|The Authority Of Ibn Abbas : "
        "<p>First</p>Second<br>line");
    EXPECT_EQ(mail.Subject, "Mirtovan : Extras.");
    EXPECT_EQ(mail.Body, "Book 2. An Nawawi's Forty Hadith. Hadith 020.\r\n"
                         "The Authority Of Ibn Abbas : \r\n\r\nFirst\r\n\r\nSecond\r\nline\r\n\r\n\r\n\r\n"
                         "Mirtovan Version 1.0\r\n"
                         "Velkarin Solutions (UK).\r\n"
                         "www.velkarin.example");
    // The marker's highlight is not removed from a mail: it has no marker.
    EXPECT_TRUE(HadithMailMessage("S|R|<b><font color=\"red\">X</b></font>")
                    .Body.starts_with("R\r\n<b><font color=\"red\">X</b>\r\n\r\n\r\n\r\nMirtovan"));
}

TEST(HadithMail, PlainTextIsTheBodyWithoutTheFooter) {
    // The inputs include an empty body, a body that contains '|' and a text with no separator at
    // all. In each case the body is the plain text followed by the same footer.
    for (const std::string_view mailText :
         {"S|Book 1. Hadith 001.|Narrated By A : <p>First</p>Second<br>line"sv, "S|R|"sv, "S|R|T|with bar"sv,
          "no separator"sv}) {
        const std::string plain = HadithPlainText(mailText);
        EXPECT_EQ(
            HadithMailMessage(mailText).Body,
            plain +
                "\r\n\r\n\r\n\r\nMirtovan Version 1.0\r\nVelkarin Solutions (UK).\r\nwww.velkarin.example")
            << mailText;
    }
    // Only the first two '|' split the text, so a later '|' stays inside the body, as in
    // "Two|three".
    EXPECT_EQ(HadithPlainText("S|Book 1. Hadith 001.|A : <p>One</p>Two|three"),
              "Book 1. Hadith 001.\r\nA : \r\n\r\nOne\r\n\r\nTwo|three");
    // An empty body still leaves the CR LF after the heading.
    EXPECT_EQ(HadithPlainText("S|R|"), "R\r\n");
}

TEST(HadithMail, SendsThroughTheComposerAndReportsItsFailure) {
    TemporaryDirectory folder;
    const std::string arguments = (folder.Path() / "arguments").string();
    const std::string composer =
        folder.Write("xdg-email", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$ARGUMENTS\"\n"
                                  "exit \"${EXIT_CODE:-0}\"\n");
    ::chmod(composer.c_str(), 0755);
    // PATH holds only the temporary folder, so no other composer can be found.
    ScopedEnvironmentVariable path("PATH", folder.Path().string());
    ScopedEnvironmentVariable argumentsFile("ARGUMENTS", arguments);
    ScopedEnvironmentVariable exitCode("EXIT_CODE", "0");
    // The recorder collects the messages the code reports, so each one can be checked with Take.
    MessageRecorder messages;

    EXPECT_EQ(SendHadithMail("Hadith from Shahi Bukhari.|Vol 1, Book 1. Revelation. Hadith 001.|"
                             "Narrated By \x93Umar\x94 : <p>Text</p>"),
              0);
    // The arguments are --utf8, --subject and the subject, then --body and the body with LF line
    // ends. High bytes in the text come out as longer byte sequences.
    EXPECT_EQ(ReadWholeFile(arguments), "--utf8\0--subject\0Hadith from Shahi Bukhari.\0--body\0"
                                        "Vol 1, Book 1. Revelation. Hadith 001.\n"
                                        "Narrated By \xE2\x80\x9CUmar\xE2\x80\x9D : \n\nText"
                                        "\n\n\n\n\n\nMirtovan Version 1.0\n"
                                        "Velkarin Solutions (UK).\nwww.velkarin.example\0"s)
        << "the composer makes its own CR LF of each line end";
    EXPECT_TRUE(messages.Take().empty());

    exitCode.Set("1"); // the user closed the compose window
    // A nonzero exit code is returned and reported as an error, with the code shown in "Ref (n)".
    EXPECT_EQ(SendHadithMail("S|R|T"), 1);
    EXPECT_EQ(messages.Take(), (std::vector<MessageRecorder::Message>{
                                   {MessageIcon::Error, "Unable to send hadith email. Ref (1)."}}));

    // The old arguments file is removed so that its absence afterwards shows the composer never
    // ran.
    std::filesystem::remove(arguments);
    // Blank text returns 0 without starting the composer and without any message.
    EXPECT_EQ(SendHadithMail("  "), 0); // a cancelled dialog sends nothing
    EXPECT_FALSE(std::filesystem::exists(arguments));
    EXPECT_TRUE(messages.Take().empty());
}
