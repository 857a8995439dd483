// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/ZoomCommands.h"

#include "data/ProductInfo.h"
#include "data/TextRoutines.h"
#include "platform/registry/TAMReg.h"
#include "reading/ZoomSteps.h"
#include "ui/browser/WebBrowser.h"

#include <exception>
#include <string>

namespace mirtovan {
namespace {

constexpr const char* ZoomValueName = "Zoom";

// Switches settings on in the user's own hive, under the product's key.
void OpenUserSettings(TAMReg& settings) {
    settings.SetRootKey(TRootKey::HKeyCurrentUser);
    settings.SetSubKey("");
    settings.SetActive(true);
}

int RememberedZoom() {
    try {
        TAMReg settings{std::string(ProductKey)};
        OpenUserSettings(settings);
        int percent = DefaultZoomPercent;
        const bool stored = TryParseInt(settings.ReadValue(ZoomValueName), percent);
        settings.SetActive(false);
        return stored ? ValidZoom(percent) : DefaultZoomPercent;
    } catch (const std::exception&) {
        return DefaultZoomPercent; // a damaged settings file costs the magnification, nothing more
    }
}

} // namespace

ZoomCommands::ZoomCommands() : ZoomPercent(RememberedZoom()) {}

void ZoomCommands::AddBrowser(WebBrowser& browser) {
    Browsers.push_back(&browser);
    browser.SetZoomPercent(ZoomPercent);
}

void ZoomCommands::Apply(int percent) {
    ZoomPercent = percent;
    for (WebBrowser* browser : Browsers)
        browser->SetZoomPercent(percent);
    TAMReg settings{std::string(ProductKey)};
    OpenUserSettings(settings);
    settings.WriteValue(ZoomValueName, std::to_string(percent));
    settings.SetActive(false);
}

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
