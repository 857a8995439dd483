// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An install folder with a small resource library built in code, and a browser shown on the offscreen screen.

#include "platform/ResourceDllWriter.h"
#include "support/TemporaryDirectory.h"
#include "ui/browser/BrowserWait.h"
#include "ui/browser/ResScheme.h"
#include "ui/browser/WebBrowser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mirtovan::testing {

// A 1 x 1 picture.
inline const std::string TinyGif{"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00"
                                 "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                                 35};

// CR LF line ends. It is served in SetUp as the resource styles_css.
inline const std::string StyleSheet = ".f1 { color: rgb(1, 2, 3); }\r\n.g1 { font-weight: bold; }\r\n";

class BrowserFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The library holds five RT_HTML resources, and the three pictures share TinyGif. It is
        // written and the reader's install folder is set before the browser is made, so the folder
        // is complete before any test opens a page.
        Folder.Write(
            "QorvRes32.dll",
            BuildResourceDll({{"homepage", RT_HTML, "<HTML><BODY><p id=\"home\">Home page</p></BODY></HTML>"},
                              {"styles_css", RT_HTML, StyleSheet},
                              {"marker_off_gif", RT_HTML, TinyGif},
                              {"title_background_gif", RT_HTML, TinyGif},
                              {"hadith_books_gif", RT_HTML, TinyGif}}));
        // The trailing "/" lets a file name be appended directly.
        ApplicationPath = Folder.Path().string() + "/";
        SetReaderInstallFolder(Folder.Path().string());
        Browser = std::make_unique<WebBrowser>();
        // The browser gets a real size and is shown on the offscreen screen.
        Browser->resize(800, 600);
        Browser->show();
    }

    // Returns what RunAndWaitForNavigateComplete reports for the document written.
    bool Write(const std::string& page) {
        return RunAndWaitForNavigateComplete(*Browser, [&] { Browser->WriteDocument(page); });
    }
    bool Open(const QString& address) {
        return RunAndWaitForNavigateComplete(*Browser, [&] { Browser->Navigate(address); });
    }
    // When RunScriptAndWait yields nullopt, this returns an invalid QVariant.
    QVariant Evaluate(const QString& script) {
        return RunScriptAndWait(*Browser, script).value_or(QVariant());
    }

    // Folder is declared first, so it is destroyed last. Members are destroyed in reverse order,
    // so the browser is gone before its files are removed.
    TemporaryDirectory Folder;
    std::string ApplicationPath;
    std::unique_ptr<WebBrowser> Browser;
};

} // namespace mirtovan::testing
