// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/ZoomCommands.h"

#include "data/TextRoutines.h"
#include "reading/ZoomSteps.h"
#include "ui/browser/WebBrowser.h"
#include "ui/commands/UserSettings.h"

#include <optional>
#include <string>

namespace mirtovan {
namespace {

constexpr const char* ZoomValueName = "Zoom";

int RememberedZoom() {
    // Starts at DefaultZoomPercent so a failed parse falls back to it; a parsed number still
    // passes through ValidZoom.
    int percent = DefaultZoomPercent;
    const std::optional<std::string> stored = ReadUserSetting(ZoomValueName);
    // A damaged settings file costs the magnification, nothing more.
    return stored && TryParseInt(*stored, percent) ? ValidZoom(percent) : DefaultZoomPercent;
}

} // namespace

ZoomCommands::ZoomCommands() : ZoomPercent(RememberedZoom()) {}

// A browser added later starts at the current magnification, not the default.
void ZoomCommands::AddBrowser(WebBrowser& browser) {
    Browsers.push_back(&browser);
    browser.SetZoomPercent(ZoomPercent);
}

// The browsers change before the write, so they keep the new percent even when the write raises.
void ZoomCommands::Apply(int percent) {
    ZoomPercent = percent;
    for (WebBrowser* browser : Browsers)
        browser->SetZoomPercent(percent);
    WriteUserSettings({{ZoomValueName, std::to_string(percent)}});
}

// Each step is worked out from the current percent; Actual Size goes straight back to
// DefaultZoomPercent.
void ZoomCommands::ZoomInClick() {
    Apply(ZoomInStep(ZoomPercent));
}

void ZoomCommands::ZoomOutClick() {
    Apply(ZoomOutStep(ZoomPercent));
}

void ZoomCommands::ActualSizeClick() {
    Apply(DefaultZoomPercent);
}

} // namespace mirtovan
