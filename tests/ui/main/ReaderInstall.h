// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on an install folder built in code: the resource library and the chosen plug-in databases,
// registered in a registry folder of its own, with the real browser engine. Message boxes are recorded.

#include "data/ProductInfo.h"
#include "platform/ResourceDllWriter.h"
#include "platform/registry/TAMReg.h"
#include "reading/NavigationTree.h"
#include "support/MessageRecorder.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "ui/browser/BrowserWait.h"
#include "ui/browser/WebBrowser.h"
#include "ui/main/BookTree.h"
#include "ui/main/MainForm.h"
#include "ui/widgets/PanelSplitter.h"
#include "ui/widgets/SkinnedButton.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mirtovan::testing {

// Each test gets fresh install and registry folders; SetUp writes the resource library and
// registers the install path, and the Install methods then add database libraries before Open
// builds the window.
class ReaderInstall : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable must point at the temporary folder before TAMReg is created, so the
        // registry write lands there.
        Registry.Set(RegistryFolder.Path().string());
        // The resource library holds the home, collection and style resources that the pages link
        // to.
        WriteDll("QorvRes32.dll", {{"homepage", RT_HTML, "<html><body>Home page</body></html>"},
                                   {"fiqhpage", RT_HTML, "<html><body>Fiqh page</body></html>"},
                                   {"extraspage", RT_HTML, "<html><body>Extras page</body></html>"},
                                   {"styles_css", RT_HTML, ".f1 { color: black }"}});
        TAMReg registry{std::string(ProductKey)};
        registry.SetSubKey("");
        registry.SetActive(true);
        registry.WriteValue("Path", Install.Path().string());
        registry.SetActive(false);
    }

    // Closes the window at the end of each test, while the install and registry folders still
    // exist.
    void TearDown() override { Form.reset(); }

    void WriteDll(const std::string& name, const std::vector<ResourceEntry>& entries) {
        Install.Write(name, BuildResourceDll(entries));
    }

    // ex0 is the collection's information resource and ex1 to ex3 are the book pages; passing
    // false leaves out book 2's resource.
    void InstallExtras(bool withBook2 = true) {
        std::vector<ResourceEntry> entries = {{"ex0", RT_HTML, "Extras information"},
                                              {"ex1", RT_HTML, ExtrasBook1},
                                              {"ex3", RT_HTML, "003|AS|001|Ibn Umar|The third book."}};
        if (withBook2)
            entries.push_back({"ex2", RT_HTML, "002||001|Anas|The second book."});
        WriteDll("Extras32.dll", entries);
    }

    void InstallFiqh() {
        WriteDll("Fiqh32.dll",
                 {{"fs0", RT_HTML, "Fiqh information"}, {"fs1", RT_HTML, "1|001|001|Purity|Water is pure."}});
    }

    // Each call replaces any earlier form; the fixed 900 by 600 size and the show call make the
    // geometry and visibility checks hold.
    TMainForm& Open() {
        Form = std::make_unique<TMainForm>();
        Form->resize(900, 600);
        Form->show();
        return *Form;
    }

    // The trailing slash lets file names be appended directly, for example ApplicationPath() +
    // "Extras32.dll".
    std::string ApplicationPath() const { return Install.Path().string() + "/"; }

    // Waits for the browser's next finished load.
    static bool WaitForLoad(QSignalSpy& loads, int count = 1) {
        // Each wait lasts up to 20 seconds and counts loads already seen, so a count of 2 includes
        // one load recorded earlier; the result is false on the first timeout.
        while (loads.count() < count)
            if (!loads.wait(20000))
                return false;
        return true;
    }

    // Selects book's node and waits until its page has loaded.
    void ShowBook(int book) {
        QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
        Tree().SelectNode(BookNodePosition(book));
        ASSERT_TRUE(WaitForLoad(loads));
    }

    static QString RunScript(WebBrowser& browser, const QString& script) {
        // A script with no result yields "(no answer)", so a comparison fails with readable text.
        return RunScriptAndWait(browser, script).value_or(QStringLiteral("(no answer)")).toString();
    }

    // These accessors dereference findChild directly, so Open must have run and the named child
    // must exist.
    BookTree& Tree() const { return *Form->findChild<BookTree*>(QStringLiteral("TreeView")); }
    WebBrowser& Browser() const { return *Form->findChild<WebBrowser*>(QStringLiteral("WebBrowser")); }
    PanelSplitter& Splitter() const { return *Form->findChild<PanelSplitter*>(); }
    QAction& Item(const char* name) const { return *Form->findChild<QAction*>(QString::fromLatin1(name)); }
    SkinnedButton& Button(const char* name) const {
        return *Form->findChild<SkinnedButton*>(QString::fromLatin1(name));
    }
    // The passing notice's text while it shows; empty when none shows.
    QString ShownNotice() const {
        const auto* notice = Form->findChild<QLabel*>(QStringLiteral("Toast"));
        return notice && notice->isVisible() ? notice->text() : QString();
    }
    QWidget& Child(const char* name) const { return *Form->findChild<QWidget*>(QString::fromLatin1(name)); }

    // Reads the tag stored in column 0 under Qt::UserRole for each node, in tree position order.
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (int position = 0; position < Tree().NodeCount(); ++position)
            tags.push_back(Tree().NodeAt(position)->data(0, Qt::UserRole).toByteArray().toStdString());
        return tags;
    }

    // Two records: the first has HTML in its text and a type field of A, the second a type field
    // of x.
    static constexpr char ExtrasBook1[] = "001|A|001|Abu Huraira|First &amp; <b>bold</b> text.\r\n"
                                          "001|x|002|Aisha|Second text.";

    TemporaryDirectory RegistryFolder;
    TemporaryDirectory Install;
    // Starts with no value; SetUp points it at RegistryFolder.
    ScopedEnvironmentVariable Registry{"MIRTOVAN_REGISTRY_DIR", std::nullopt};
    testing::MessageRecorder Messages;
    // Empty until Open and reset in TearDown; every accessor above reads through it.
    std::unique_ptr<TMainForm> Form;
};

} // namespace mirtovan::testing
