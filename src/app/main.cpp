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

constexpr const char* NewWindowOption = "new-window";

struct StartRequest {
    std::optional<int> ExitCode; // set when the command line ends the program before it starts
    bool NewWindow = false;
};

// What the command line asks for. A core application reads it, so --help and --version work without a
// display and open no window.
StartRequest ReadCommandLine(int argc, char** argv) {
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
    parser.addOption(QCommandLineOption(
        QString::fromLatin1(NewWindowOption),
        QStringLiteral("Opens a window of its own even while the reader runs in this desktop session\n"
                       "(else the running reader comes to the front).")));
    StartRequest request;
    request.ExitCode = mirtovan::ParseCommandLine(parser, QCoreApplication::arguments(), {});
    request.NewWindow = !request.ExitCode && parser.isSet(QString::fromLatin1(NewWindowOption));
    return request;
}

} // namespace

int main(int argc, char** argv) {
    mirtovan::KeepFreedMemoryForReuse();
    const StartRequest request = ReadCommandLine(argc, argv);
    if (request.ExitCode)
        return *request.ExitCode;
    // Desktops match the window with its desktop entry (and on Wayland, its icon) by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(
        mirtovan::DesktopFileName.data(), static_cast<qsizetype>(mirtovan::DesktopFileName.size())));
    mirtovan::KeepSessionBusFromBeingLaunched();
    return mirtovan::RunProgram(argc, argv, request.NewWindow);
}
