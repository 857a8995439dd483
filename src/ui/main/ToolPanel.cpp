// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ToolPanel.h"

#include "ui/main/MainMenu.h"
#include "ui/widgets/CaptionMark.h"
#include "ui/widgets/SkinnedButton.h"

#include <QAction>
#include <QFrame>

#include <utility>

namespace mirtovan {
namespace {

// Draws a thin sunken vertical rule between two button groups; x is its left edge, and its
// 25-pixel height starting at y 12 sits inside the panel's 48-pixel height. The frame is parented
// to the panel, which owns and deletes it.
void AddSeparatorLine(QWidget* panel, int x) {
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, 12, 2, 25);
}

// The text of a menu item as a screen reader should say it: no accelerator mark, no trailing dots.
QString SpokenName(const QAction& item) {
    // Removes every accelerator mark, then trailing dots one at a time, then outer spaces; for
    // example "&Find..." becomes "Find".
    QString name = item.text().remove(QLatin1Char('&'));
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}

// Makes one tool button a second face of a menu item. Its accessible name and tooltip come from
// the item's text and shortcut, and a click emits the item's triggered signal, so the button runs
// whatever is connected to the item. With no shortcut the tooltip is the name alone.
void ShareCommand(SkinnedButton& button, QAction& item) {
    const QString name = SpokenName(item);
    const QString key = item.shortcut().toString(QKeySequence::NativeText);
    button.setAccessibleName(name);
    button.setAccessibleDescription(QStringLiteral("Same as the menu item %1, shortcut %2").arg(name, key));
    button.setToolTip(key.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, key));
    QObject::connect(&button, &QAbstractButton::clicked, &item, &QAction::triggered);
}

} // namespace

// The parent must not be null, since its width sets the panel's starting width. Buttons go left to
// right at 32-pixel steps, with rules at x 107 and 249; the help button's x of 642 only holds
// until FitWidth moves it.
ToolPanel::ToolPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ToolPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(SkinnedButton::PanelStyleSheet());
    setGeometry(0, 0, parent->width(), PanelHeight);
    HomeBtn = new SkinnedButton("HomeBtn", QStringLiteral(":/app/tool_home.png"), 5, 31, this);
    BackBtn = new SkinnedButton("BackBtn", QStringLiteral(":/app/tool_back.png"), 37, 31, this);
    ForwardBtn = new SkinnedButton("ForwardBtn", QStringLiteral(":/app/tool_forward.png"), 69, 31, this);
    AddSeparatorLine(this, 107);
    SearchBtn = new SkinnedButton("SearchBtn", QStringLiteral(":/app/tool_search.png"), 113, 31, this);
    InfoBtn = new SkinnedButton("InfoBtn", QStringLiteral(":/app/tool_info.png"), 145, 31, this);
    GotoBtn = new SkinnedButton("GotoBtn", QStringLiteral(":/app/tool_goto.png"), 177, 31, this);
    PluginBtn = new SkinnedButton("PluginBtn", QStringLiteral(":/app/tool_plugin.png"), 209, 31, this);
    AddSeparatorLine(this, 249);
    PrintBtn = new SkinnedButton("PrintBtn", QStringLiteral(":/app/tool_print.png"), 258, 32, this);
    HelpBtn = new SkinnedButton("HelpBtn", QStringLiteral(":/app/tool_help.png"), 642, 32, this);
    Mark = new CaptionMark(this);
}

// Every menu item named here must exist, since each pointer is dereferenced. Each call makes new
// connections, so a second call would make one click emit the item's signal twice.
void ToolPanel::ShareCommands(const MainMenu& menu) {
    const std::pair<SkinnedButton*, QAction*> pairs[] = {
        {HomeBtn, menu.miHomePage},        {BackBtn, menu.miPreviousChapter},
        {ForwardBtn, menu.miNextChapter},  {SearchBtn, menu.miFind},
        {InfoBtn, menu.miInformation},     {GotoBtn, menu.miGotoHadith},
        {PluginBtn, menu.miSelectPlugIn},  {PrintBtn, menu.miPrint},
        {HelpBtn, menu.miApplicationHelp},
    };
    for (const auto& [button, item] : pairs)
        ShareCommand(*button, *item);
}

// The help button stays 40 pixels in from the right edge and the mark ends 8 pixels left of it;
// for example, width 800 puts the help button at x 760 and the mark's right edge at 752.
void ToolPanel::FitWidth(int width) {
    resize(width, height());
    HelpBtn->move(width - 40, HelpBtn->y());
    Mark->PlaceAtRightEnd(HelpBtn->x() - 8);
}

} // namespace mirtovan
