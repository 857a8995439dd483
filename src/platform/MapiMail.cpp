// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MapiMail.h"

#include "platform/CodePage.h"
#include "platform/DesktopProgram.h"
#include "platform/MessageBox.h"

#include <unistd.h>

#include <vector>

namespace mirtovan {
namespace {

// The longest argument that the kernel passes to a program (MAX_ARG_STRLEN, 32 pages, with its NUL); a longer
// one fails the start with E2BIG, which would say nothing of why.
std::size_t LongestArgument() {
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) * 32 - 1;
}

// The composer writes every line end of the body as CR LF itself: a CR of the text's own would come out doubled.
std::string WithLineFeedEnds(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    return lines;
}

std::vector<std::string> ComposerArguments(std::string_view subject, std::string_view body) {
    // Without --utf8 the composer converts from the locale's character set, which garbles UTF-8 under "C".
    std::vector<std::string> arguments{"--utf8"};
    if (!subject.empty())
        arguments.insert(arguments.end(), {"--subject", std::string(subject)});
    if (!body.empty())
        arguments.insert(arguments.end(), {"--body", WithLineFeedEnds(body)});
    return arguments;
}

int RunComposer(const std::vector<std::string>& arguments, const ProgramWaitFunction& wait) {
    const auto program = FindProgramOnPath(MailComposerProgram);
    if (!program)
        return -1;
    const auto child = StartProgram(*program, arguments);
    return child ? wait(*child) : -1;
}

} // namespace

int SendMapiMail(std::string_view subject, std::string_view body, const ProgramWaitFunction& wait) {
    return SendMailUtf8(Windows1252ToUtf8(subject), Windows1252ToUtf8(body), wait);
}

int SendMailUtf8(std::string_view subject, std::string_view body, const ProgramWaitFunction& wait) {
    const std::vector<std::string> arguments = ComposerArguments(subject, body);
    for (const std::string& argument : arguments) {
        if (argument.size() > LongestArgument()) {
            ShowMessage(MessageIcon::Error, "The hadith is too long to hand to the mail program.");
            return -1;
        }
    }
    const int result = RunComposer(arguments, wait);
    if (result != 0)
        ShowMessage(MessageIcon::Error, "Unable to send hadith email. Ref (" + std::to_string(result) + ").");
    return result;
}

} // namespace mirtovan
