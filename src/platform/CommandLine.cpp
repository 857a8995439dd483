// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <algorithm>

#include <QCoreApplication>

#include <cstdio>

namespace mirtovan {
namespace {

void Print(FILE* stream, const QString& text) {
    // toLocal8Bit converts into the locale's encoding, so messages come out as the terminal
    // expects.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    // Flushed at once so the text is out before the caller returns its exit code and the program
    // ends.
    std::fflush(stream);
}

} // namespace

void SetProgramIdentity(const char* programName, std::string_view versionNumber) {
    QCoreApplication::setApplicationName(QString::fromLatin1(programName));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(versionNumber.data(), static_cast<qsizetype>(versionNumber.size())));
}

int ReportUsageError(const QString& message) {
    const QString program = QCoreApplication::applicationName();
    Print(stderr, QStringLiteral("%1: %2 (see %1 --help)\n").arg(program, message));
    return UsageErrorExitCode;
}

std::optional<int> ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                    std::span<const PositionalArgument> positionals) {
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const PositionalArgument& positional : positionals) {
        const QString name = QString::fromLatin1(positional.Name);
        // The syntax shown in the help adds "..." after a repeated argument's name.
        parser.addPositionalArgument(name, QString::fromLatin1(positional.Description),
                                     positional.Repeated ? name + QStringLiteral("...") : name);
    }
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        // Qt's error texts end with a period, dropped so the message reads on into " (see PROGRAM
        // --help)".
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return ReportUsageError(error);
    }
    // Help and version win over a wrong number of arguments: "PROGRAM --help" alone must work.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    const QStringList given = parser.positionalArguments();
    const bool oneRepeats =
        std::any_of(positionals.begin(), positionals.end(),
                    [](const PositionalArgument& positional) { return positional.Repeated; });
    // Every positional is required, repeated or not, and the first one not given is named: with
    // OUTDIR and FILE declared and one argument given, the message is "missing FILE".
    if (given.size() < static_cast<qsizetype>(positionals.size()))
        return ReportUsageError(
            QStringLiteral("missing %1").arg(QString::fromLatin1(positionals[given.size()].Name)));
    // With a repeated argument any surplus belongs to it; otherwise the first surplus argument is
    // quoted.
    if (!oneRepeats && given.size() > static_cast<qsizetype>(positionals.size()))
        return ReportUsageError(QStringLiteral("unexpected argument '%1'").arg(given[positionals.size()]));
    return std::nullopt;
}

} // namespace mirtovan
