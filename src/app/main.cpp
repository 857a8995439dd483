// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupSequence.h"
#include "data/ProductInfo.h"
#include "platform/CommandLine.h"
#include "platform/MemoryTuning.h"
#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <optional>

namespace {

// Options that QApplication itself takes from the command line: accepted here and left to it, hidden from
// the help, which Qt's documentation covers.
constexpr const char* QtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                              "platformtheme",   "plugin",
                                              "qwindowgeometry", "qwindowicon",
                                              "qwindowtitle",    "display",
                                              "geometry",        "style",
                                              "stylesheet",      "session"};
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddHiddenOption(QCommandLineParser& parser, const char* name, const QString& valueName) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// The exit code when the command line ends the program before it starts, else nullopt. A core application
// reads it, so --help and --version work without a display and open no window.
std::optional<int> ReadCommandLine(int argc, char** argv) {
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    mirtovan::SetProgramIdentity("mirtovan", mirtovan::VersionNumber);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // Qt's "-platform NAME"
    parser.setApplicationDescription(QStringLiteral(
        "Reads the hadith collections in English translation. The install folder comes from the\n"
        "settings that the installation or mirtovan-install recorded."));
    for (const char* name : QtOptionsWithValue)
        AddHiddenOption(parser, name, QStringLiteral("value"));
    for (const char* name : QtFlags)
        AddHiddenOption(parser, name, QString());
    return mirtovan::ParseCommandLine(parser, QCoreApplication::arguments(), {});
}

} // namespace

int main(int argc, char** argv) {
    mirtovan::KeepFreedMemoryForReuse();
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv))
        return *exitCode;
    // Desktops match the window with its desktop entry (and on Wayland, its icon) by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(
        mirtovan::DesktopFileName.data(), static_cast<qsizetype>(mirtovan::DesktopFileName.size())));
    mirtovan::KeepSessionBusFromBeingLaunched();
    return mirtovan::RunProgram(argc, argv);
}
