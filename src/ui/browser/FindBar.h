// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find in page: a bar under the page with the text to find, Previous and Next, and how many matches the page
// holds. Enter finds the next match, Shift+Enter the previous one, Esc closes the bar and clears the
// highlights. Matching ignores case, as the browser's own find does; on the pages that take the reader's
// matching rule (imported collections), the rule's find does instead (ReaderPageFind).

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace mirtovan {

class ReaderPageFind;
class TGradBtn;
class WebBrowser;

class FindBar : public QWidget {
    Q_OBJECT
public:
    // readerRule tells, at each find, whether the page shown takes the reader's matching rule.
    FindBar(WebBrowser& browser, std::function<bool()> readerRule, QWidget* parent);

    // Shows the bar with its text selected and the focus in it.
    void Open();
    void Close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Find(bool backward);
    void ShowCount(int active, int count);

    WebBrowser& Browser;
    std::function<bool()> ReaderRule;
    ReaderPageFind* ReaderFind;
    QLineEdit* TextBox;
    TGradBtn* PreviousBtn;
    TGradBtn* NextBtn;
    QLabel* CountLabel;
    TGradBtn* CloseBtn;
};

} // namespace mirtovan
