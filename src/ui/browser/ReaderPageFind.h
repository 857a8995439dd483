// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find in page by the reader's matching rule (imported collections): a script of the program's own world
// reads the text the page shows, node by node, the core finds the matches in it (data/PageTextFind.h), and
// scripts mark every match in the page and select the current one, scrolled into view. The typed text never
// reaches a script: only the matches' places do.

#include <QObject>
#include <QString>

namespace mirtovan {

class WebBrowser;

class ReaderPageFind : public QObject {
    Q_OBJECT
public:
    explicit ReaderPageFind(WebBrowser& browser, QObject* parent = nullptr);

    // A new text (not empty) is looked for in the page anew, from its first match (the last when backward);
    // the text looked for already moves to the next or previous match, round from the last to the first.
    void Find(const QString& text, bool backward);
    // Takes the marks and the selection off the page.
    void Clear();

signals:
    // After each Find: the current match counted from 1, and how many there are (both 0 for none).
    void Found(int active, int count);

private:
    void ShowMatches(const QString& text, const QString& pageText, bool backward);
    void Forget();

    WebBrowser& Browser;
    QString Text;         // whose matches the page shows marked; empty for none
    bool Pending = false; // the page's text is being read for Text
    int Count = 0;
    int Active = 0;
    unsigned Request = 0; // the latest reading of the page's text; answers to earlier ones are dropped
};

} // namespace mirtovan
