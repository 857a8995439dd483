// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zoom In, Zoom Out and Actual Size (Ctrl+Plus, Ctrl+Minus, Ctrl+0): the magnification of the reading page
// and the information view, from 50 % to 300 %, remembered in the user's settings.

#include <vector>

namespace mirtovan {

class WebBrowser;

class ZoomCommands {
public:
    // Reads the remembered magnification; a missing or unreadable one gives 100 %.
    ZoomCommands();

    // The browsers follow the magnification from now on.
    void AddBrowser(WebBrowser& browser);

    void ZoomInClick();
    void ZoomOutClick();
    void ActualSizeClick();

    int Percent() const { return ZoomPercent; }

private:
    void Apply(int percent);

    std::vector<WebBrowser*> Browsers;
    int ZoomPercent;
};

} // namespace mirtovan
