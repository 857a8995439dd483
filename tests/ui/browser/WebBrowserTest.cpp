// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BrowserFixture.h"
#include "support/RecordBlock.h"

#include "data/LineList.h"
#include "reading/PageComposer.h"
#include "ui/browser/DocHostUIHandler.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>

using namespace mirtovan;
using mirtovan::testing::BrowserFixture;

namespace {

// Converts the std::string addresses built by ResAddress into the QString that Open takes.
QString Address(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TEST_F(BrowserFixture, ComposedPageAboveTwoMegabytesArrivesWhole) {
    // 500 records of 5000 characters give 2,500,000 characters of text alone, already more than 2
    // × 1024 × 1024 = 2,097,152 bytes.
    const std::string text(5000, 'x');
    LineList page{BuildPageHeader(ApplicationPath, ShahiBukhari, 0), ""};
    const int records = 500;
    // Every odd i passes true, so 250 of the 500 records carry the flag; the f4 count below
    // expects those 250 plus one for the band.
    for (int i = 0; i < records; ++i)
        page.push_back(mirtovan::testing::RenderRecordHtml(ShahiBukhari, i % 2 == 1,
                                                           "1|001|" + std::to_string(i + 1) + "|N|" + text,
                                                           ApplicationPath, {}, ""));
    page.push_back(BuildPageTail());
    const std::string pageText = LinesText(page);
    // Guards the premise: if rendering shrank, the page would no longer test the size threshold.
    ASSERT_GT(pageText.size(), 2u * 1024 * 1024);

    ASSERT_TRUE(Write(pageText));
    // DocumentText must equal the written text byte for byte, so nothing was cut off at any size
    // limit.
    EXPECT_EQ(Browser->DocumentText(), pageText);
    EXPECT_EQ(Evaluate("document.querySelectorAll('font.g1').length").toInt(), records);
    // The last record's number, 500, shows that the tail of the page arrived as well as its head.
    EXPECT_EQ(Evaluate("Array.from(document.querySelectorAll('font.g1')).pop().textContent").toString(),
              QString("001 : %1 : Narrated By N").arg(records));
    EXPECT_EQ(Evaluate("document.querySelectorAll('font.f4').length").toInt(), records / 2 + 1); // + the band
}

TEST_F(BrowserFixture, EachWriteShowsTheNewPageInTheSameRendererProcess) {
    ASSERT_TRUE(Write("<p id=\"page\">first</p>"));
    // Each later write must show its own text without the engine starting a new renderer process.
    const qint64 process = Browser->page()->renderProcessPid();
    for (const char* text : {"second", "third"}) {
        ASSERT_TRUE(Write(std::string("<p id=\"page\">") + text + "</p>"));
        EXPECT_EQ(Evaluate("document.getElementById('page').textContent").toString(), text);
        EXPECT_EQ(Browser->page()->renderProcessPid(), process);
    }
}

TEST_F(BrowserFixture, LibraryPagesAndWrittenDocumentsShareOneRendererProcess) {
    const QString home = Address(ResAddress(ApplicationPath, "homepage"));
    ASSERT_TRUE(Open(home));
    const qint64 process = Browser->page()->renderProcessPid();
    // A zero pid would mean no renderer is running yet, so the comparisons that follow would prove
    // nothing.
    ASSERT_GT(process, 0);
    ASSERT_TRUE(Write("<p id=\"page\">book</p>"));
    EXPECT_EQ(Evaluate("document.getElementById('page').textContent").toString(), "book");
    EXPECT_EQ(Browser->page()->renderProcessPid(), process);
    ASSERT_TRUE(Open(home));
    EXPECT_EQ(Evaluate("document.getElementById('home').textContent").toString(), "Home page");
    EXPECT_EQ(Browser->page()->renderProcessPid(), process);
}

TEST_F(BrowserFixture, TheEnginesSwitchesAreNotHandedToProgramsTheReaderStarts) {
    ASSERT_TRUE(Write("<p>x</p>"));
    // Checks this process's environment after a write: the engine flag must not appear in the
    // variable that child programs would inherit.
    EXPECT_FALSE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--process-per-site"));
}

TEST_F(BrowserFixture, SingleByteTextShowsItsOwnCharacters) {
    // Bytes above 0x7F are not valid UTF-8 here; the expected text and the characterSet check show
    // the page is read as windows-1252.
    ASSERT_TRUE(Write("<HTML><BODY><p id=\"t\">caf\xe9 \x80 \x93q\x94 \xfc</p></BODY></HTML>"));
    EXPECT_EQ(Evaluate("document.getElementById('t').textContent").toString(),
              QString::fromUtf8("caf\u00e9 \u20ac \u201cq\u201d \u00fc"));
    EXPECT_EQ(Evaluate("document.characterSet").toString().toLower(), "windows-1252");
}

TEST_F(BrowserFixture, StyleSheetAndPicturesComeFromTheResourceLibrary) {
    ASSERT_TRUE(Write(
        BuildPageHeader(ApplicationPath, Extras, 0) +
        mirtovan::testing::RenderRecordHtml(Extras, false, "1|A|001|Umar|Text", ApplicationPath, {}, "") +
        BuildPageTail()));
    // The colour comes only from the library's style sheet, and both pictures must have a natural
    // width, which means they loaded.
    EXPECT_EQ(Evaluate("getComputedStyle(document.querySelector('font.f1')).color").toString(),
              "rgb(1, 2, 3)");
    EXPECT_EQ(Evaluate("Array.from(document.images).filter(i => i.naturalWidth > 0).length").toInt(), 2);
}

TEST_F(BrowserFixture, OpensLibraryPagesByAddressAndSurvivesUnknownOnes) {
    ASSERT_TRUE(Open(Address(ResAddress(ApplicationPath, "homepage"))));
    EXPECT_EQ(Evaluate("document.getElementById('home').textContent").toString(), "Home page");
    // A library page opened by address leaves DocumentText empty, because only written documents
    // set it.
    EXPECT_EQ(Browser->DocumentText(), "");

    // An unknown page, an unknown library and about:blank must each still complete a navigation,
    // and writing must work afterwards.
    ASSERT_TRUE(Open(Address(ResAddress(ApplicationPath, "nosuchpage"))));
    ASSERT_TRUE(Open(Address("res://" + ApplicationPath + "NoSuch.dll/homepage")));
    ASSERT_TRUE(Open("about:blank"));
    ASSERT_TRUE(Write("<p id=\"after\">still working</p>"));
    EXPECT_EQ(Evaluate("document.getElementById('after').textContent").toString(), "still working");
}

// How often the browser's find, which searches every frame of the page, finds the text.
int FoundInPage(WebBrowser& browser, const QString& text) {
    // -1 marks that no answer has arrived yet, since 0 matches is a valid result; the final empty
    // search clears the highlight before the next search.
    int found = -1;
    browser.page()->findText(
        text, {}, [&](const QWebEngineFindTextResult& result) { found = result.numberOfMatches(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return found >= 0; }, 5000));
    browser.page()->findText({});
    return found;
}

TEST_F(BrowserFixture, AWindowsDocumentCannotBeEmbeddedOrOpenedByAnotherPage) {
    ASSERT_TRUE(Write("<p id=\"page\">First window</p>"));
    const std::string address = Browser->url().toString().toStdString();
    ASSERT_TRUE(address.starts_with("res://document/"));
    ASSERT_EQ(FoundInPage(*Browser, "First window"), 1);

    WebBrowser other;
    other.resize(400, 300);
    other.show();
    const auto foundInFrame = [&](const std::string& frameAddress, const QString& text) {
        EXPECT_TRUE(RunAndWaitForNavigateComplete(
            other, [&] { other.WriteDocument("<iframe src=\"" + frameAddress + "\"></iframe>"); }));
        return FoundInPage(other, text);
    };
    // A library page may be framed: the search sees into frames.
    EXPECT_EQ(foundInFrame(ResAddress(ApplicationPath, "homepage"), "Home page"), 1);
    // Neither the first window's exact address nor a guessed document number may show that
    // document inside another window's frame.
    EXPECT_EQ(foundInFrame(address, "First window"), 0);
    EXPECT_EQ(foundInFrame("res://document/1", "First window"), 0);

    // A link to the first window's document leads nowhere either.
    ASSERT_TRUE(RunAndWaitForNavigateComplete(
        other, [&] { other.WriteDocument("<a id=\"link\" href=\"" + address + "\">link</a>"); }));
    // The result is not checked: the click may lead nowhere, so no navigation may complete within
    // the 3 seconds.
    RunAndWaitForNavigateComplete(
        other, [&] { RunScriptAndWait(other, "document.getElementById('link').click(); 1"); }, 3000);
    EXPECT_EQ(FoundInPage(other, "First window"), 0);
    // The first window must still show its document after the other window tried to reach it.
    EXPECT_EQ(FoundInPage(*Browser, "First window"), 1);
}

TEST_F(BrowserFixture, ScriptsOfThePageDoNotRun) {
    ASSERT_TRUE(Write("<HTML><HEAD><title>quiet</title></HEAD><BODY onload=\"document.title='onload'\">"
                      "<script>document.title='ran';</script><p>x</p></BODY></HTML>"));
    // The title stays as the markup set it, so neither the inline script nor the onload handler
    // ran.
    EXPECT_EQ(Evaluate("document.title").toString(), "quiet");
}

TEST_F(BrowserFixture, NothingIsFetchedFromTheNetwork) {
    QTcpServer server;
    // A local server stands in for the network: any request for the style sheet, pictures, frame
    // or fetch would show up as a pending connection.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.serverPort());
    ASSERT_TRUE(Write("<HTML><HEAD><link rel=\"stylesheet\" href=\"" + origin +
                      "/a.css\"></HEAD><BODY>"
                      "<img src=\"" +
                      origin + "/a.gif\"><iframe src=\"" + origin +
                      "/frame\"></iframe>"
                      "<img src=\"" +
                      ResAddress(ApplicationPath, "marker_off_gif") + "\"></BODY></HTML>"));
    Evaluate("fetch('" + Address(origin) + "/b').catch(() => 0); 1");
    // Lets any incoming connection be queued before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(Evaluate("document.images[0].naturalWidth").toInt(), 0);
    // Only the second picture, which comes from the library, gets a natural width.
    EXPECT_EQ(Evaluate("document.images[1].naturalWidth").toInt(), 1);
}

TEST_F(BrowserFixture, ClickedWebLinksGoToTheDesktopNotIntoThePage) {
    std::vector<QUrl> opened;
    // SetExternalLinkFunction returns the previous handler; it is restored before the ASSERT,
    // which could return early and leave a lambda installed that captures the local vector.
    const auto previous =
        WebBrowser::SetExternalLinkFunction([&](const QUrl& url) { opened.push_back(url); });
    ASSERT_TRUE(Write("<a id=\"web\" href=\"http://www.velkarin.example/\">web</a>"));
    const QUrl shown = Browser->url();
    Evaluate("document.getElementById('web').click(); 1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 5000));
    WebBrowser::SetExternalLinkFunction(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("http://www.velkarin.example/"));
    // The click must not navigate the view: the shown address stays the same.
    EXPECT_EQ(Browser->url(), shown);
}

TEST_F(BrowserFixture, TheEnginesHistoryLeadsNowhere) {
    ASSERT_TRUE(Write("<p id=\"page\">first</p>"));
    ASSERT_TRUE(Write("<p id=\"page\">second</p>"));
    // Back must produce no completed navigation within 2 seconds, and the second page stays shown.
    EXPECT_FALSE(RunAndWaitForNavigateComplete(
        *Browser, [&] { Browser->back(); }, 2000));
    EXPECT_EQ(Evaluate("document.getElementById('page').textContent").toString(), "second");
}

TEST_F(BrowserFixture, RightClickOpensNoMenuOnceTheHostHandlerIsAttached) {
    // Mouse clicks only reach a view that is exposed on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Browser.get()));
    ASSERT_TRUE(Write("<p style=\"height: 400px\">Right-click me</p>"));
    QWidget* view = Browser->focusProxy();
    ASSERT_NE(view, nullptr);

    // Without a handler the engine shows its own menu: proof that the click arrives.
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    QApplication::activePopupWidget()->close();

    Browser->SetUIHandler(std::make_shared<TDocHostUIHandler>());
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(40, 40));
    // Evaluate makes a round trip through the page, so the click has been handled before the 500
    // ms wait for a popup begins.
    Evaluate("1"); // a round trip through the page, behind the click
    EXPECT_FALSE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 500));

    // The page's own keyboard shortcuts still work.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A must still select the page text, so the handler blocks only the menu.
    EXPECT_TRUE(QTest::qWaitFor([&] { return SelectedText(*Browser).contains("Right-click me"); }, 5000));
}

TEST_F(BrowserFixture, NoticeAndSelectionCallsActOnTheShownDocument) {
    // The spy records every DocumentCall signal; the first argument is the name of the call.
    QSignalSpy calls(Browser.get(), &WebBrowser::DocumentCall);
    ASSERT_TRUE(Write("<p>Some text</p>"));
    Evaluate("window.getSelection().selectAllChildren(document.body); 1");
    EXPECT_EQ(SelectedText(*Browser), "Some text");
    Browser->ClearSelection();
    EXPECT_EQ(SelectedText(*Browser), "");

    // The raw 0xE9 byte and &nbsp; must come out as é and a non-breaking space, as the expected
    // text shows.
    Browser->SetBodyInnerHtml("<font face=\"verdana\"><b>&nbsp;Loading...\xe9</b></font>");
    EXPECT_EQ(Evaluate("document.body.textContent").toString(), QString::fromUtf8("\u00a0Loading...\u00e9"));

    QStringList sequence;
    for (const QList<QVariant>& call : calls)
        sequence << call.at(0).toString();
    // Evaluate and SelectedText emit no DocumentCall; only the three document calls appear, in
    // order.
    EXPECT_EQ(sequence, QStringList({"WriteDocument", "ClearSelection", "SetBodyInnerHtml"}));
}

TEST_F(BrowserFixture, PrintsTheShownDocument) {
    ASSERT_TRUE(Write(BuildHtmlHead(ApplicationPath) + "<p>Printed page</p>" + BuildPageTail()));
    const QString file = QString::fromStdString((Folder.Path() / "page.pdf").string());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    EXPECT_TRUE(Browser->Print(printer));
    QFile printed(file);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF file begins with the five bytes %PDF-, so this shows Print wrote a real PDF.
    EXPECT_TRUE(printed.read(5) == "%PDF-");
}
