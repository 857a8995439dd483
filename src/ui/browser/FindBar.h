// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find in page: a bar under the page with the text to find, Previous and Next, and how many matches the page
// holds. Enter finds the next match, Shift+Enter the previous one, Esc closes the bar and clears the
// highlights. Matching ignores case, as the browser's own find does.

#include <QWidget>

class QLabel;
class QLineEdit;
class QWebEngineFindTextResult;

namespace mirtovan {

class TGradBtn;
class WebBrowser;

class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(WebBrowser& browser, QWidget* parent);

    // Shows the bar with its text selected and the focus in it.
    void Open();
    void Close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Find(bool backward);
    void ShowResult(const QWebEngineFindTextResult& result);

    WebBrowser& Browser;
    QLineEdit* TextBox;
    TGradBtn* PreviousBtn;
    TGradBtn* NextBtn;
    QLabel* CountLabel;
    TGradBtn* CloseBtn;
};

} // namespace mirtovan
