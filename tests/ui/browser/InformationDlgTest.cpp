// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BrowserFixture.h"

#include "reading/PageComposer.h"
#include "support/MessageRecorder.h"
#include "support/ScopedEnvironmentVariable.h"
#include "ui/browser/DocHostUIHandler.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/PageSetup.h"
#include "ui/browser/PrintPage.h"
#include "ui/widgets/GradBtn.h"
#include "ui/widgets/ModalDialog.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

using namespace mirtovan;
using mirtovan::testing::BrowserFixture;
using mirtovan::testing::MessageRecorder;
using mirtovan::testing::ScopedEnvironmentVariable;

namespace {

// Tests the information dialog. The fixture writes a resource library holding one HTML page, loads
// it, and waits for the dialog's browser to finish its first blank document. Show counts
// NavigateComplete signals so that its modal answer can wait for the page that call loads, run a
// check while the dialog is up, and report how many times the dialog was shown. The tests cover
// layout and resizing, the gradient button, which tags open a page, a missing page's error, the
// lack of a context menu, and printing with header and footer blanked and then restored.
class InformationView : public BrowserFixture {
protected:
    void SetUp() override {
        BrowserFixture::SetUp();
        // The image address names its resource library by file name only; a later test expects the
        // shown page to carry it rewritten under ApplicationPath.
        Module = LoadResourceModule(
            Folder.Write("Extras32.dll",
                         BuildResourceDll({{"ex0", RT_HTML,
                                            "<img id=\"logo\" src=\"RES://QorvRes32.dll/marker_off_gif\">\r\n"
                                            "<p id=\"info\">About the collection \xe9</p>"}})));
        Dialog = std::make_unique<TInformationDlg>();
        // Loads counts every finished navigation. Show compares it against the count taken before
        // it asks for a page, so an earlier load cannot satisfy its wait.
        QObject::connect(&Dialog->Browser(), &WebBrowser::NavigateComplete, [this] { ++Loads; });
        // The browser loads a blank document when it is built; waiting for it here makes Loads
        // start at 1, so that load is never taken for a test's page.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Loads == 1; }, 10000)); // the first, blank document
    }
    // Frees whichever module is current, including the replacement that a test loads after freeing
    // the first one itself.
    void TearDown() override { FreeResourceModule(Module); }

    // Opens the view for the tag; the modal showing waits for the page and runs check while it is shown.
    int Show(const std::optional<std::string>& tag, const std::function<void()>& check = {}) {
        // Stays 0 when ShowInformation opens no dialog, which is how a tag that opens nothing is
        // detected.
        int shown = 0;
        const int before = Loads;
        ScopedModalAnswer answer([&](QDialog& dialog) {
            ++shown;
            EXPECT_EQ(&dialog, Dialog.get());
            // Waits up to ten seconds for a load after the one counted before the call, so check
            // sees the new page rather than the previous one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Loads > before; }, 10000));
            if (check)
                check();
            // Accepting ends the modal run so that ShowInformation returns.
            return int(QDialog::Accepted);
        });
        ShowInformation(*Dialog, Extras, Module, ApplicationPath, tag);
        return shown;
    }
    QVariant InDialog(const QString& script) {
        // An empty QVariant comes back when the script yields nothing, so toInt then gives 0 and
        // toString gives an empty string.
        return RunScriptAndWait(Dialog->Browser(), script).value_or(QVariant());
    }

    // 0 means no module is loaded.
    ModuleHandle Module = 0;
    std::unique_ptr<TInformationDlg> Dialog;
    int Loads = 0;
};

} // namespace

TEST_F(InformationView, LayoutOfTheDialog) {
    EXPECT_EQ(Dialog->windowTitle(), "Information");
    EXPECT_EQ(Dialog->size(), QSize(577, 386));
    EXPECT_FALSE(Dialog->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Dialog->findChild<QFrame*>("ContainerPanel")->geometry(), QRect(8, 8, 561, 329));
    EXPECT_EQ(Dialog->Browser().geometry(), QRect(2, 2, 557, 325));
    EXPECT_EQ(Dialog->findChild<QFrame*>("SepBevel")->geometry(), QRect(8, 344, 561, 2));
    EXPECT_EQ(Dialog->findChild<TGradBtn*>("GradBtn1")->geometry(), QRect(414, 355, 75, 23));
    EXPECT_EQ(Dialog->findChild<TGradBtn*>("CloseBtn")->geometry(), QRect(494, 355, 75, 23));
    EXPECT_EQ(Dialog->findChild<TGradBtn*>("GradBtn1")->text(), "&Print");
    EXPECT_EQ(Dialog->findChild<TGradBtn*>("CloseBtn")->text(), "&Close");
    for (const TGradBtn* button :
         {Dialog->findChild<TGradBtn*>("GradBtn1"), Dialog->findChild<TGradBtn*>("CloseBtn")}) {
        EXPECT_EQ(button->font().family(), "Tahoma");
        EXPECT_EQ(button->font().pointSize(), 8);
        EXPECT_TRUE(button->font().bold());
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    }

    // Larger, for a long report: the page grows, the buttons keep to the corner; never smaller than designed.
    EXPECT_EQ(Dialog->minimumSize(), QSize(577, 386));
    Dialog->show();
    // Growing by 223 by 214 moves everything by the same amounts: the panel goes from 561 by 329
    // to 784 by 543, the bevel's y from 344 to 558, and each button's x by 223 and y by 214, e.g.
    // CloseBtn from 494,355 to 717,569.
    Dialog->resize(800, 600);
    EXPECT_EQ(Dialog->findChild<QFrame*>("ContainerPanel")->geometry(), QRect(8, 8, 784, 543));
    EXPECT_EQ(Dialog->Browser().geometry(), QRect(2, 2, 780, 539));
    EXPECT_EQ(Dialog->findChild<QFrame*>("SepBevel")->geometry(), QRect(8, 558, 784, 2));
    EXPECT_EQ(Dialog->findChild<TGradBtn*>("GradBtn1")->geometry(), QRect(637, 569, 75, 23));
    EXPECT_EQ(Dialog->findChild<TGradBtn*>("CloseBtn")->geometry(), QRect(717, 569, 75, 23));
}

TEST_F(InformationView, GradientRunsFromSilverAtTheTopToWhiteAtTheBottom) {
    TGradBtn button("&Go");
    button.resize(75, 23);
    const QImage image = button.grab().toImage();
    // Samples the centre column one pixel inside the top and bottom edges of the 23-pixel-high
    // button.
    const QColor top = image.pixelColor(37, 1);
    const QColor bottom = image.pixelColor(37, 21);
    EXPECT_LT(top.red(), 200);
    EXPECT_GT(bottom.red(), 245);
    // Equal red and blue show a grey rather than a tinted colour.
    EXPECT_EQ(top.red(), top.blue()); // grey, not tinted
}

TEST_F(InformationView, ShowsTheInformationPageWithItsAddressesInTheInstallFolder) {
    const std::string expected =
        BuildHtmlHead(ApplicationPath) + "<img id=\"logo\" src=\"res://" + ApplicationPath +
        "QorvRes32.dll/marker_off_gif\">\r\n<p id=\"info\">About the collection \xe9</p>\r\n" +
        BuildPageTail();
    const int shown = Show("Hadith~2", [&] {
        EXPECT_EQ(Dialog->windowTitle(), "Information");
        EXPECT_EQ(Dialog->Browser().DocumentText(), expected);
        EXPECT_EQ(InDialog("document.getElementById('info').textContent").toString(),
                  QString::fromUtf8("About the collection \u00e9"));
        // A natural width of 1 shows that the image at the rewritten address actually loaded.
        EXPECT_EQ(InDialog("document.getElementById('logo').naturalWidth").toInt(), 1);
    });
    EXPECT_EQ(shown, 1);

    // The collection node opens the same page, and opening again shows it once.
    EXPECT_EQ(Show("Hadith~0",
                   [&] { EXPECT_EQ(InDialog("document.querySelectorAll('#info').length").toInt(), 1); }),
              1);
}

TEST_F(InformationView, OpensNothingForTheHomeNodeOrNoSelection) {
    EXPECT_EQ(Show("Home"), 0);
    EXPECT_EQ(Show(std::nullopt), 0);
    // A lowercase prefix opens nothing, so the tag's prefix must match its case exactly.
    EXPECT_EQ(Show("hadith~1"), 0);
}

TEST_F(InformationView, AMissingInformationPageGivesItsMessageAndAnEmptyPage) {
    MessageRecorder messages;
    FreeResourceModule(Module);
    // The replacement library holds no page the view can show for this tag, so the error is
    // reported and only the head and tail are displayed.
    Module =
        LoadResourceModule(Folder.Write("Other32.dll", BuildResourceDll({{"ex1", RT_HTML, "1||1|N|T"}})));
    EXPECT_EQ(Show("Hadith~1",
                   [&] {
                       EXPECT_EQ(Dialog->Browser().DocumentText(),
                                 BuildHtmlHead(ApplicationPath) + BuildPageTail());
                   }),
              1);
    EXPECT_EQ(
        messages.Take(),
        (std::vector<MessageRecorder::Message>{
            {MessageIcon::Error, "Unable to get information. You may need to re-start the application."}}));
}

TEST_F(InformationView, RightClickInTheDialogsBrowserOpensNoMenu) {
    Dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
    Show("Hadith~1", [&] {
        QWidget* view = Dialog->Browser().focusProxy();
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(30, 30));
        // Running a trivial script and waiting for it gives the browser a round trip to handle the
        // click before the popup check.
        InDialog("1");
        // No popup widget may appear within half a second of the right click.
        EXPECT_FALSE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 500));
    });
}

TEST_F(InformationView, PrintBlanksHeaderAndFooterAndRestoresThem) {
    // Keeps the page setup values that this test swaps in the temporary folder.
    const ScopedEnvironmentVariable registry("MIRTOVAN_REGISTRY_DIR", Folder.Path().string());
    SwapPageSetupValue("header", "&w&bPage &p of &P");
    const QString pdf = QString::fromStdString((Folder.Path() / "info.pdf").string());
    std::string headerWhilePrinting = "unset";
    Show("Hadith~1", [&] {
        ScopedModalAnswer printDialog([&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            EXPECT_NE(print, nullptr);
            if (!print)
                return int(QDialog::Rejected);
            // Reads the header while the print dialog is open and blanks it again; an empty result
            // shows that printing had already blanked it.
            headerWhilePrinting = SwapPageSetupValue("header", "");
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        Dialog->findChild<TGradBtn*>("GradBtn1")->click();
    });
    EXPECT_EQ(headerWhilePrinting, "");
    EXPECT_TRUE(QFile::exists(pdf));
    // After printing, the header holds the value set before, read back here while it is set again.
    EXPECT_EQ(SwapPageSetupValue("header", "&w&bPage &p of &P"), "&w&bPage &p of &P");
    // The footer had no value before printing; reading back an empty text shows printing left an
    // empty value in its place.
    EXPECT_EQ(SwapPageSetupValue("footer", ""), ""); // missing before, empty text now
}

// Uses the plain browser fixture: printing the home page and rejecting the print dialog must ask
// exactly once and leave header and footer as they were set.
TEST_F(BrowserFixture, CancellingThePrintDialogPrintsNothingAndKeepsThePageSetup) {
    const ScopedEnvironmentVariable registry("MIRTOVAN_REGISTRY_DIR", Folder.Path().string());
    SwapPageSetupValue("header", "H");
    SwapPageSetupValue("footer", "F");
    ASSERT_TRUE(Open(QString::fromStdString(ResAddress(ApplicationPath, "homepage"))));
    int asked = 0;
    {
        ScopedModalAnswer cancel([&](QDialog&) {
            ++asked;
            return int(QDialog::Rejected);
        });
        // The enclosing scope ends the cancel answer before the checks below run.
        PrintPage(*Browser);
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(SwapPageSetupValue("header", "H"), "H");
    EXPECT_EQ(SwapPageSetupValue("footer", "F"), "F");
}
