// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/FindBar.h"

#include "ui/browser/ReaderPageFind.h"
#include "ui/browser/WebBrowser.h"
#include "ui/widgets/GradBtn.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>

namespace mirtovan {
namespace {

TGradBtn* MakeBarButton(QWidget* parent, const char* name, const QString& caption, const QString& spoken) {
    auto* button = new TGradBtn(caption, parent);
    button->setObjectName(QLatin1String(name));
    // No auto-default, so Enter stays with the text box's event filter; with Tab-only focus,
    // clicking a button leaves the focus in the text box.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(spoken);
    button->setToolTip(spoken);
    return button;
}

} // namespace

FindBar::FindBar(WebBrowser& browser, std::function<bool()> readerRule, QWidget* parent)
    : QWidget(parent), Browser(browser), ReaderRule(std::move(readerRule)),
      ReaderFind(new ReaderPageFind(browser, this)) {
    setObjectName(QStringLiteral("FindBar"));
    auto* label = new QLabel(QStringLiteral("&Find in page:"), this);
    TextBox = new QLineEdit(this);
    TextBox->setObjectName(QStringLiteral("FindText"));
    TextBox->setAccessibleName(QStringLiteral("Find in page"));
    TextBox->setClearButtonEnabled(true);
    // The bar filters the text box's keys to catch Esc and Enter before the line edit sees them.
    TextBox->installEventFilter(this);
    // The buddy lets the label's Alt+F shortcut move the focus into the text box.
    label->setBuddy(TextBox);
    PreviousBtn = MakeBarButton(this, "FindPreviousBtn", QStringLiteral("&Previous"),
                                QStringLiteral("Previous match (Shift+Enter)"));
    NextBtn =
        MakeBarButton(this, "FindNextBtn", QStringLiteral("&Next"), QStringLiteral("Next match (Enter)"));
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("FindCount"));
    CountLabel->setMinimumWidth(90);
    CloseBtn = MakeBarButton(this, "FindCloseBtn", QStringLiteral("Close"), QStringLiteral("Close (Esc)"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->addWidget(label);
    layout->addWidget(TextBox, 1);
    layout->addWidget(PreviousBtn);
    layout->addWidget(NextBtn);
    layout->addWidget(CountLabel);
    layout->addWidget(CloseBtn);

    // Every edit searches forward again from the new text; an emptied box clears the highlights
    // and the count.
    connect(TextBox, &QLineEdit::textChanged, this, [this] { Find(false); });
    connect(PreviousBtn, &QPushButton::clicked, this, [this] { Find(true); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { Find(false); });
    connect(CloseBtn, &QPushButton::clicked, this, &FindBar::Close);
    // The engine reports its results asynchronously, and both finders report through the same
    // ShowCount.
    connect(Browser.page(), &QWebEnginePage::findTextFinished, this,
            [this](const QWebEngineFindTextResult& result) {
                ShowCount(result.activeMatch(), result.numberOfMatches());
            });
    connect(ReaderFind, &ReaderPageFind::Found, this, &FindBar::ShowCount);
    // A new page has no highlights; the bar counts its matches again.
    connect(&Browser, &WebBrowser::NavigateComplete, this, [this] {
        if (isVisible() && !TextBox->text().isEmpty())
            Find(false);
    });
    // The bar starts hidden until Open is called.
    hide();
}

void FindBar::Open() {
    show();
    TextBox->setFocus();
    // Selecting the old text lets typing replace the last search at once.
    TextBox->selectAll();
    // Close cleared the highlights, so reopening with text searches again.
    if (!TextBox->text().isEmpty())
        Find(false);
}

void FindBar::Close() {
    hide();
    // An empty findText clears the engine's highlights; both finders are cleared because either
    // one may have been used last.
    Browser.findText(QString());
    ReaderFind->Clear();
    CountLabel->clear();
    // The focus goes back to the page, not to whatever held it before the bar opened.
    Browser.setFocus();
}

void FindBar::Find(bool backward) {
    const QString text = TextBox->text();
    if (text.isEmpty()) {
        Browser.findText(QString());
        ReaderFind->Clear();
        CountLabel->clear();
        return;
    }
    // The rule is asked at each find, so a new page switches to the right finder.
    if (ReaderRule())
        ReaderFind->Find(text, backward);
    else
        Browser.findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void FindBar::ShowCount(int active, int count) {
    // Results that arrive after the box was emptied are dropped, so the count stays cleared.
    if (TextBox->text().isEmpty())
        return;
    const QString label =
        count == 0 ? QStringLiteral("No matches") : QStringLiteral("%1 of %2").arg(active).arg(count);
    CountLabel->setText(label);
    CountLabel->setAccessibleName(label);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TextBox && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Escape) {
            Close();
            // Returning true stops the key from reaching the line edit.
            return true;
        }
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            // Shift held finds backward; otherwise forward.
            Find(key.modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mirtovan
