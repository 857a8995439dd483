// SPDX-License-Identifier: GPL-3.0-or-later
// The help document in the demo install: the file the reader opens from its install folder, readable offline
// and naming every command's key.

#include "DemoInstall.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace mirtovan {
namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HelpDocument, TheDemoInstallHoldsTheDocumentAsWritten) {
    const std::string installed = ReadWhole(testing::DemoFile("Help.html"));
    ASSERT_FALSE(installed.empty());
    EXPECT_EQ(installed, ReadWhole(MIRTOVAN_HELP_SOURCE));
}

TEST(HelpDocument, NamesEveryCommandKeyAndNeedsNothingFromOutside) {
    const std::string help = ReadWhole(testing::DemoFile("Help.html"));
    for (const char* key : {"F1", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "Ctrl+P", "Ctrl+E",
                            "Ctrl+B", "Ctrl+D"})
        EXPECT_NE(help.find(std::string("<kbd>") + key + "</kbd>"), std::string::npos) << key;
    // Pictures, scripts and style sheets of its own only: the page reads the same with no network.
    for (const char* outside : {"src=", "<link", "@import", "url("})
        EXPECT_EQ(help.find(outside), std::string::npos) << outside;
}

TEST(HelpDocument, SaysTheProgramsLicence) {
    const std::string help = ReadWhole(testing::DemoFile("Help.html"));
    EXPECT_NE(help.find("<h2 id=\"licence\">Licence</h2>"), std::string::npos);
    EXPECT_NE(help.find("<code>GPL-3.0-or-later</code>"), std::string::npos);
}

} // namespace
} // namespace mirtovan
