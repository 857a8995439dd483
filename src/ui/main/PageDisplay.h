// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the page of a navigation tree node in the browser: the home page, a collection's static page, or a
// whole book composed from the open plug-in database; switches Export and Hadith Information to suit.

#include <string>

class QAction;

namespace mirtovan {

struct ReadingState;
class WebBrowser;

class PageDisplay {
public:
    PageDisplay(ReadingState& reading, WebBrowser& browser, QAction& exportItem, QAction& informationItem);

    // Shows the page of the node tagged tag; a tag of no page leaves the browser as it is.
    void Show(const std::string& tag);

private:
    ReadingState& Reading;
    WebBrowser& Browser;
    QAction& ExportItem;
    QAction& InformationItem;
};

} // namespace mirtovan
