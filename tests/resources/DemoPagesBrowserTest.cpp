// SPDX-License-Identifier: GPL-3.0-or-later
// The demo install's pages in the real web engine: static pages opened by res:// address, and composed book
// and information pages of every collection, load their style sheet and every picture.

#include "DemoInstall.h"
#include "data/CollectionCatalogue.h"
#include "data/PageLoader.h"
#include "reading/BookPage.h"
#include "reading/PageComposer.h"
#include "support/TemporaryDirectory.h"
#include "ui/browser/BrowserWait.h"
#include "ui/browser/ResScheme.h"
#include "ui/browser/WebBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace mirtovan {
namespace {

// Problems of the shown document: a style sheet that did not load or apply, a picture that did not load.
const QString CheckScript = QStringLiteral(R"js((() => {
  const problems = [];
  const links = document.querySelectorAll('link[rel=stylesheet]').length;
  if (links === 0 || document.styleSheets.length !== links) problems.push('style sheet not loaded');
  if (getComputedStyle(document.body).backgroundColor !== 'rgb(251, 250, 244)') problems.push('style not applied');
  for (const img of document.images)
    if (!img.complete || img.naturalWidth === 0) problems.push('picture ' + img.getAttribute('src'));
  if (document.images.length === 0) problems.push('no pictures');
  return problems.join('; ');
})())js");

class DemoPagesInBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        SetReaderInstallFolder(MIRTOVAN_DEMO_DIR);
        Browser = std::make_unique<WebBrowser>();
        Browser->resize(900, 700);
        Browser->show();
    }

    // The problems of a page opened from the resource library, or of a composed page written into the
    // browser.
    QString OpenedPageProblems(const std::string& resource) {
        const QString address = QString::fromStdString(ResAddress(ApplicationPath, resource));
        if (!RunAndWaitForNavigateComplete(*Browser, [&] { Browser->Navigate(address); }))
            return "no load";
        return Problems();
    }
    QString WrittenPageProblems(const std::string& page) {
        if (page.empty())
            return "no page";
        if (!RunAndWaitForNavigateComplete(*Browser, [&] { Browser->WriteDocument(page); }))
            return "no load";
        return Problems();
    }

    std::string ApplicationPath = std::string(MIRTOVAN_DEMO_DIR) + "/";
    std::unique_ptr<WebBrowser> Browser;

private:
    QString Problems() {
        return RunScriptAndWait(*Browser, CheckScript).value_or(QVariant("no answer")).toString();
    }
};

TEST_F(DemoPagesInBrowser, StaticPagesLoadTheirStyleSheetAndPictures) {
    for (const char* page : {"homepage", "bukharipage", "muslimpage", "muwattapage", "dawudpage",
                             "stirmidhipage", "fiqhpage", "extraspage", "nopluginpage"}) {
        EXPECT_EQ(OpenedPageProblems(page).toStdString(), "") << page;
    }
}

TEST_F(DemoPagesInBrowser, BookAndInformationPagesOfEveryCollectionLoadTheirStyleSheetAndPictures) {
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const CollectionInfo& info = *FindCollection(id);
        testing::DemoModule module(info.LibraryFile);
        ASSERT_TRUE(module.Loaded()) << info.LibraryFile;
        // Muwatta and Abu Dawud keep one index page for the collection, which the reader loads when it opens
        // one.
        IndexPage index;
        if (info.IndexKind == IndexPageKind::OneLines || info.IndexKind == IndexPageKind::OneNamed) {
            ASSERT_TRUE(LoadIndexPage(module.Handle(), id, -1, index));
        }
        const std::string page = BuildBookPage(module.Handle(), id, ApplicationPath, "1", "", index);
        EXPECT_EQ(page.find("alt=\"Unknown"), std::string::npos) << info.PlainName << ": a title not found";
        EXPECT_EQ(WrittenPageProblems(page).toStdString(), "") << info.PlainName << " book 1";

        LineList information;
        ASSERT_TRUE(LoadInformationPage(module.Handle(), id, information));
        EXPECT_EQ(WrittenPageProblems(BuildInformationPage(information, ApplicationPath)).toStdString(), "")
            << info.PlainName << " information";
    }
}

// Installs as users make them: folders of links into the demo install (a stow-like layout, a shared folder),
// named with characters that an address must encode.
TEST_F(DemoPagesInBrowser, LinkedInstallsInFoldersOfAnyNameKeepTheirStyleSheetAndPictures) {
    namespace fs = std::filesystem;
    testing::TemporaryDirectory temp;
    for (const char* name : {"links",
                             "B\xc3\xbc"
                             "cher",
                             "a#b", "what?", "%41", "with space", "semi;colon"}) {
        const fs::path folder = temp.Path() / name;
        fs::create_directory(folder);
        for (const auto& file : fs::directory_iterator(MIRTOVAN_DEMO_DIR))
            fs::create_symlink(file.path(), folder / file.path().filename());
        ApplicationPath = folder.string() + "/";
        SetReaderInstallFolder(folder.string());

        EXPECT_EQ(OpenedPageProblems("homepage").toStdString(), "") << name;
        testing::DemoModule module(FindCollection(ShahiBukhari)->LibraryFile);
        IndexPage noIndex;
        EXPECT_EQ(WrittenPageProblems(
                      BuildBookPage(module.Handle(), ShahiBukhari, ApplicationPath, "2", "", noIndex))
                      .toStdString(),
                  "")
            << name;
    }
}

} // namespace
} // namespace mirtovan
