// SPDX-License-Identifier: GPL-3.0-or-later
// The resource library of the demo install: its resources, and every address inside its pages.

#include "DemoInstall.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace mirtovan {
namespace {

using testing::DemoModule;

// Names of the pages the resource library must hold; both tests look each one up by exactly this
// name.
const std::vector<std::string> Pages{"homepage",      "bukharipage", "muslimpage", "muwattapage", "dawudpage",
                                     "stirmidhipage", "fiqhpage",    "extraspage", "nopluginpage"};
// Picture resources, each of which must begin with the GIF89a signature.
const std::vector<std::string> Pictures{
    "title_background_gif", "hadith_books_gif", "marker_off_gif", "searchview_gif",
    "searchreport_gif",     "tr_gif",           "sp_gif"};

// Where the reader opens a page from: "res://" + the install folder + "/QorvRes32.dll/" + name.
const std::string LibraryAddress = "res:///opt/mirtovan/QorvRes32.dll/";

// Collects the double-quoted value of every href, src or background attribute, in page order and
// regardless of case. For example, `<td BACKGROUND="sp_gif">` yields "sp_gif". Values in single
// quotes or without quotes are not matched, so they are not checked by the test below.
std::vector<std::string> AddressesIn(const std::string& html) {
    static const std::regex attribute(R"re(\b(?:href|src|background)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}

// Each page must link the style sheet by its resource name and end with "</HTML>\n". The style
// sheet must contain each listed selector.
TEST(ResourceLibrary, HoldsEveryPageThePicturesAndTheStyleSheet) {
    DemoModule library("QorvRes32.dll");
    ASSERT_TRUE(library.Loaded());
    for (const std::string& page : Pages) {
        const std::string html = library.Text(page);
        EXPECT_NE(html.find("styles_css"), std::string::npos) << page;
        EXPECT_TRUE(html.ends_with("</HTML>\n")) << page;
    }
    for (const std::string& picture : Pictures)
        EXPECT_TRUE(library.Text(picture).starts_with("GIF89a")) << picture;
    const std::string styles = library.Text("styles_css");
    for (const char* selector : {".t1", ".g1", ".f1", ".f4", ".f3", "td.def", "td.d1", "td.d2"})
        EXPECT_NE(styles.find(selector), std::string::npos) << selector;
}

TEST(ResourceLibrary, EveryAddressInAPageResolvesToOneOfItsResourcesAndNothingIsFetched) {
    DemoModule library("QorvRes32.dll");
    ASSERT_TRUE(library.Loaded());
    for (const std::string& page : Pages) {
        const std::string html = library.Text(page);
        const QUrl base(QString::fromStdString(LibraryAddress + page));
        const std::vector<std::string> addresses = AddressesIn(html);
        // At least three addresses are required, so a page whose attributes the pattern fails to
        // see cannot pass with nothing checked.
        EXPECT_GE(addresses.size(), 3u) << page;
        for (const std::string& address : addresses) {
            const std::string resolved =
                base.resolved(QUrl(QString::fromStdString(address))).toString().toStdString();
            // This is an assertion rather than an expectation because the next line strips
            // LibraryAddress by length, which only makes sense once the prefix is known to be
            // there.
            ASSERT_TRUE(resolved.starts_with(LibraryAddress))
                << page << ": " << address << " -> " << resolved;
            EXPECT_TRUE(library.Holds(resolved.substr(LibraryAddress.size()))) << page << ": " << address;
        }
        EXPECT_EQ(html.find("<script"), std::string::npos) << page;
        // Catches host-naming addresses that the attribute pattern could miss, such as those in
        // unquoted attributes or in plain text.
        EXPECT_EQ(html.find("//"), std::string::npos) << page << " names another host";
    }
    // Addresses inside the style sheet would escape the page checks above, so it may hold none.
    EXPECT_EQ(library.Text("styles_css").find("url("), std::string::npos);
}

} // namespace
} // namespace mirtovan
