// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of display_bench, in a process of its own and built from Qt alone: a plain web view of the
// given size. Each line of its input names a page file; the view loads it and the program answers with one
// line, the seconds from the request to the page painted. Between requests it keeps serving the engine's
// events, as the reader does while it waits.
//
//   display_floor WIDTH HEIGHT

#include "PagePainted.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: display_floor WIDTH HEIGHT\n";
        return 2;
    }
    // Off the record, pages' own scripts and icons off, pages read as Windows-1252: as the reader shows them.
    QWebEngineProfile profile;
    QWebEngineSettings& settings = *profile.settings();
    settings.setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings.setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings.setDefaultTextEncoding(QStringLiteral("windows-1252"));
    QWebEngineView view;
    auto* page = new QWebEnginePage(&profile, &view);
    view.setPage(page);
    view.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    view.show();

    // display_bench writes a line only after the answer to the one before.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        input.setEnabled(false);
        std::string file;
        if (!std::getline(std::cin, file)) {
            application.quit();
            return;
        }
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
        try {
            std::cout << mirtovan::bench::SecondsToPaint(*page, *page, &QWebEnginePage::loadFinished, [&] {
                view.load(url);
            }) << std::endl;
        } catch (const std::exception& error) {
            std::cout << "failed: " << error.what() << std::endl;
        }
        input.setEnabled(true);
    });
    return application.exec(); // the view and its page go before their profile
}
