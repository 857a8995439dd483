#include "platform/MapiMail.h"

#include "platform/CodePage.h"
#include "platform/DesktopProgram.h"
#include "platform/MessageBox.h"

#include <vector>

namespace mirtovan {
namespace {

int RunComposer(std::string_view subject, std::string_view body) {
    const auto program = FindProgramOnPath(MailComposerProgram);
    if (!program)
        return -1;
    // Without --utf8 the composer converts from the locale's character set, which garbles UTF-8 under "C".
    std::vector<std::string> arguments{"--utf8"};
    if (!subject.empty())
        arguments.insert(arguments.end(), {"--subject", Windows1252ToUtf8(subject)});
    if (!body.empty())
        arguments.insert(arguments.end(), {"--body", Windows1252ToUtf8(body)});
    const auto child = StartProgram(*program, arguments);
    return child ? WaitForProgram(*child) : -1;
}

} // namespace

int SendMapiMail(std::string_view subject, std::string_view body) {
    const int result = RunComposer(subject, body);
    if (result != 0)
        ShowMessage(MessageIcon::Error, "Unable to send hadith email. Ref (" + std::to_string(result) + ").");
    return result;
}

} // namespace mirtovan
