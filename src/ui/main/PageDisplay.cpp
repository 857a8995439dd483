// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/PageDisplay.h"

#include "data/TextRoutines.h"
#include "reading/BookPage.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "reading/ReadingState.h"
#include "reading/TextMarker.h"
#include "ui/browser/WebBrowser.h"
#include "ui/widgets/Windows1252.h"

#include <QAction>
#include <QApplication>

namespace mirtovan {
namespace {

// Written into the page body while a book is being composed, but only if Reading.ShowLoadingNotice
// is set.
constexpr char LoadingNotice[] =
    "<font face=\"verdana\" size=\"2\" color=#404040><b>&nbsp;Loading...</b></font>";

} // namespace

PageDisplay::PageDisplay(ReadingState& reading, WebBrowser& browser, QAction& exportItem,
                         QAction& informationItem)
    : Reading(reading), Browser(browser), ExportItem(exportItem), InformationItem(informationItem) {}

void PageDisplay::Show(const std::string& tag) {
    // A tag that is blank after trimming leaves the page and both menu items untouched.
    if (Trim(tag).empty())
        return;
    if (tag == HomeTag) {
        Browser.Navigate(FromWindows1252(ResAddress(Reading.ApplicationPath, "homepage")));
        ExportItem.setEnabled(false);
        InformationItem.setEnabled(false);
    }
    // The home tag also reaches this check and returns here unless its second '~'-separated field
    // (index 1) matches.
    if (ExtractField(tag, '~', 1) != HadithTagName)
        return;
    ExportItem.setEnabled(false);
    InformationItem.setEnabled(true);
    const std::string number = ExtractField(tag, '~', 2);
    // The number "0" shows the collection's static page, with Export off and Information on.
    if (number == "0") {
        Browser.Navigate(FromWindows1252(
            ResAddress(Reading.ApplicationPath, FindCollection(Reading.Collection)->StaticPage)));
        return;
    }
    ExportItem.setEnabled(true);
    Browser.ClearSelection();
    if (Reading.ShowLoadingNotice)
        Browser.SetBodyInnerHtml(LoadingNotice);
    // Lets the loading notice and the cleared selection paint before the page is composed and
    // written.
    QApplication::processEvents();
    Browser.WriteDocument(BuildBookPage(Reading.Library(), Reading.Books, Reading.ApplicationPath, number,
                                        MarkerForBooks(Reading), Reading.IndexLines));
}

} // namespace mirtovan
