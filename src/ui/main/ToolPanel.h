// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's tool panel: the skinned tool buttons, each running its menu item's command, and the
// caption mark at its right end.

#include <QWidget>

namespace mirtovan {

class CaptionMark;
class SkinnedButton;
struct MainMenu;

class ToolPanel : public QWidget {
    Q_OBJECT
public:
    explicit ToolPanel(QWidget* parent);

    // Each button runs its menu item's command and is named after it, with the item's key in its tooltip.
    // The buttons keep their own enabled state, because page display switches only the menu items.
    void ShareCommands(const MainMenu& menu);

    // Stretches the panel to width, keeping the help button and the caption mark at its right end.
    void FitWidth(int width);

    static constexpr int PanelHeight = 48;

private:
    SkinnedButton* HomeBtn;
    SkinnedButton* BackBtn;
    SkinnedButton* ForwardBtn;
    SkinnedButton* SearchBtn;
    SkinnedButton* InfoBtn;
    SkinnedButton* GotoBtn;
    SkinnedButton* PluginBtn;
    SkinnedButton* PrintBtn;
    SkinnedButton* HelpBtn;
    CaptionMark* Mark;
};

} // namespace mirtovan
