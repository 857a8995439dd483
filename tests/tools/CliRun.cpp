// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include "data/TextRoutines.h"
#include "platform/CodePage.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace mirtovan::testing {

// Wraps text in single quotes and turns each quote into '\'' (close, escaped quote, reopen). For
// example, it's becomes 'it'\''s', and empty text becomes ''.
std::string ShellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& registryFolder) {
    // Standard output and standard error go to separate files here, because RunCommand merges them
    // with 2>&1. streams lives until the return, so both files are still there to be read.
    TemporaryDirectory streams;
    const std::string out = (streams.Path() / "out").string();
    const std::string err = (streams.Path() / "err").string();
    // The parentheses make a subshell whose streams are already redirected. RunCommand's appended
    // 2>&1 then catches only the shell's own messages.
    std::string command = "(env LC_ALL=C MIRTOVAN_REGISTRY_DIR=" + ShellQuoted(registryFolder) + " " +
                          ShellQuoted(MIRTOVAN_CLI_PATH);
    for (const std::string& argument : arguments)
        command += " " + ShellQuoted(argument);
    command += " >" + ShellQuoted(out) + " 2>" + ShellQuoted(err) + ")";
    const CommandResult result = RunCommand(command);
    // ExitCode is -1 when the program did not exit normally.
    return {result.ExitCode, ReadWholeFile(out), ReadWholeFile(err)};
}

std::vector<std::string> JsonMembers(const std::string& jsonLines, const std::string& member) {
    TemporaryDirectory folder;
    const std::string file = folder.Write("lines.json", jsonLines);
    const std::string values = (folder.Path() / "values").string();
    // Each line is parsed by Python's json module, and str() of the member is written, ending in a
    // NUL. A value holding line feeds therefore stays one entry.
    const std::string script =
        "import json, sys\n"
        "with open(sys.argv[2], 'wb') as out:\n"
        "    for line in open(sys.argv[1], encoding='utf-8'):\n"
        "        out.write(str(json.loads(line)[sys.argv[3]]).encode('utf-8') + b'\\0')\n";
    const CommandResult result = RunCommand("python3 -c " + ShellQuoted(script) + " " + ShellQuoted(file) +
                                            " " + ShellQuoted(values) + " " + ShellQuoted(member));
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    std::vector<std::string> members;
    const std::string bytes = ReadWholeFile(values);
    // Splits at each NUL. For example, "a\0b\0" gives {"a", "b"}, and bytes after the last NUL are
    // dropped.
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        members.push_back(bytes.substr(start, end - start));
    return members;
}

std::string Printed(std::string_view text) {
    // Converts to UTF-8 first, then replaces each CR LF with a line feed.
    return ReplaceAllNoCase(Windows1252ToUtf8(text), "\r\n", "\n");
}

std::string Lines(const std::vector<std::string>& lines) {
    // An empty list gives an empty string.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace mirtovan::testing
