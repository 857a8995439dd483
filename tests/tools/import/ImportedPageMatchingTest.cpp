// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's matching rule on an imported collection's page in the real main window: the text marker and
// find in page find Latin names and Arabic typed without their marks, and "&" as the page shows it; an
// original collection beside it keeps its own marker.
#include "ui/main/ReaderInstall.h"

#include "Dataset.h"
#include "ImportedDatabase.h"
#include "ui/commands/CommonDlg.h"
#include "ui/widgets/ModalDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace mirtovan {
namespace {

using testing::ReaderInstall;

// One book: Latin names with their marks, Arabic with full marks, and "&" and "<" in the text.
constexpr char DatasetJson[] = R"({
 "id": 2,
 "metadata": {"id": 1, "length": 0,
  "arabic": {"title": "صحيح مسلم", "author": "", "introduction": ""},
  "english": {"title": "Sahih Muslim", "author": "", "introduction": ""}},
 "chapters": [{"id": 1, "bookId": 2, "english": "The Book of Faith", "arabic": "كتاب الإيمان"}],
 "hadiths": [
  {"id": 1, "idInBook": 1, "chapterId": 1, "bookId": 1,
   "arabic": "حَدَّثَنَا أَبُو بَكْرٍ عَنْ عُمَرَ قَالَ",
   "english": {"narrator": "Abū Bakr reported:", "text": "Khutba & prayer <at> its time, said Abū Hurayra."}},
  {"id": 2, "idInBook": 2, "chapterId": 1, "bookId": 1,
   "arabic": "قَالَ رَسُولُ اللَّهِ",
   "english": {"narrator": "", "text": "And abu said it again."}}
 ]
})";

// Per the file's opening comment, the marker and find in page must match AbuBakrArabic, typed
// without marks, against AbuBakrVowelled as the page shows it.
const QString AbuBakrArabic = QStringLiteral("\u0627\u0628\u0648 \u0628\u0643\u0631");
const QString AbuBakrVowelled =
    QStringLiteral("\u0623\u064E\u0628\u064F\u0648 \u0628\u064E\u0643\u0652\u0631\u064D");

class ImportedPageMatching : public ReaderInstall {
protected:
    // The base SetUp runs first so the install folder exists; the Muslim32.dll built from
    // DatasetJson is then written into it.
    void SetUp() override {
        ReaderInstall::SetUp();
        WriteDll("Muslim32.dll",
                 ImportedResources(ShahiMuslim, ParseDataset(DatasetJson), {"x.json", "2026-12-14"}));
    }

    // Enters the marker through its dialog and waits for the shown book to be drawn again.
    void SetMarker(const QString& typed) {
        // The spy is made before the marker is triggered, so a NavigateComplete sent while the
        // dialog closes is not missed.
        QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
        {
            // Answers the dialog when it opens: notes the marker it shows, types the new one and
            // presses OK. The inner block ends the answer before the test waits for the page.
            const ScopedModalAnswer answer([&](QDialog& opened) {
                auto& dialog = dynamic_cast<TCommonDlg&>(opened);
                ShownMarker = dialog.EditBox().text();
                dialog.EditBox().setText(typed);
                dialog.findChild<QPushButton*>("OKBtn")->click();
                return dialog.result();
            });
            Item("miTextMarker").trigger();
        }
        ASSERT_TRUE(WaitForLoad(loads));
    }

    // Picks the collection by its name in the dialog's combo box; it does not wait for any page to
    // load.
    void ChooseCollection(const QString& name) {
        const ScopedModalAnswer choose([&](QDialog& opened) {
            auto& dialog = dynamic_cast<TCommonDlg&>(opened);
            dialog.ComboBox().setCurrentText(name);
            dialog.findChild<QPushButton*>("OKBtn")->click();
            return dialog.result();
        });
        Item("miSelectPlugIn").trigger();
    }

    // The texts the page shows in the marker's red, in order.
    QString RedTexts() {
        // The texts are joined by '|', so "Abū|Abū|abu" means three red runs in page order.
        return RunScript(Browser(), QStringLiteral("Array.from(document.querySelectorAll('font[color=red]'))"
                                                   ".map(red => red.innerText).join('|')"));
    }

    QLineEdit& FindText() const { return *Form->findChild<QLineEdit*>(QStringLiteral("FindText")); }
    QString FindCount() const { return Form->findChild<QLabel*>(QStringLiteral("FindCount"))->text(); }
    // The count label changes after the find runs, so the test polls it for up to 10000 ms.
    bool WaitForCount(const QString& count) {
        return QTest::qWaitFor([&] { return FindCount() == count; }, 10000);
    }
    bool WaitForSelection(const QString& text) {
        return QTest::qWaitFor([&] { return SelectedText(Browser()) == text; }, 10000);
    }
    // Counts the mirtovan-find elements that find in page puts around its matches.
    int FindMarks() {
        return RunScript(Browser(), QStringLiteral("document.querySelectorAll('mirtovan-find').length"))
            .toInt();
    }

    QString ShownMarker;
};

TEST_F(ImportedPageMatching, MarkerHighlightsTheTextAsShownMarksIncluded) {
    InstallExtras();
    Open();
    ShowBook(1);

    SetMarker(QStringLiteral("abu"));
    // The marker is stored in capitals, yet it matches "Abū" with its mark as well as a plain
    // "abu".
    EXPECT_EQ(Form->State().MarkerText, "ABU");
    EXPECT_EQ(RedTexts(), QStringLiteral("Abū|Abū|abu"));
    EXPECT_NE(Browser().DocumentText().find("<b><font color=\"red\">Ab&#363;</b></font> Hurayra"),
              std::string::npos);

    SetMarker(QStringLiteral("Khutba & Prayer"));
    EXPECT_EQ(RedTexts(), QStringLiteral("Khutba & prayer"));

    SetMarker(AbuBakrArabic);
    // Windows-1252 cannot hold the Arabic, so MarkerText stays empty while the page still shows
    // the vowelled text in red.
    EXPECT_EQ(Form->State().MarkerText, "") << "Windows-1252 cannot hold it";
    EXPECT_EQ(RedTexts(), AbuBakrVowelled);

    // Only the shown text is matched: the font name inside the Arabic block's style attribute is
    // not highlighted.
    SetMarker(QStringLiteral("amiri")); // the Arabic's font, named in its block's style
    EXPECT_EQ(RedTexts(), QString());

    // Kept across collections: the original collection, which cannot hold it, shows its page as without one;
    // back on the imported collection, it is highlighted again and the dialog shows it as typed.
    SetMarker(AbuBakrArabic);
    ChooseCollection(QStringLiteral("Extras"));
    ASSERT_EQ(Form->State().Collection, Extras);
    ShowBook(1);
    EXPECT_EQ(Browser().DocumentText().find("color=\"red\""), std::string::npos);
    ChooseCollection(QStringLiteral("Shahi Muslim"));
    ShowBook(1);
    EXPECT_EQ(RedTexts(), AbuBakrVowelled);
    SetMarker(QString());
    // The dialog shows the Arabic marker exactly as it was typed, even after the visit to Extras.
    EXPECT_EQ(ShownMarker, AbuBakrArabic);
    EXPECT_EQ(RedTexts(), QString());
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(ImportedPageMatching, FindInPageSelectsEachMatchAsShown) {
    Open();
    ShowBook(1);
    const QString shown = RunScript(Browser(), QStringLiteral("document.body.innerHTML"));
    // Ctrl+F opens the find bar.
    QTest::keyClick(Form.get(), Qt::Key_F, Qt::ControlModifier);

    QTest::keyClicks(&FindText(), "abu");
    // Three matches: "Abū" twice in the first hadith, and "abu" in the second.
    ASSERT_TRUE(WaitForCount(QStringLiteral("1 of 3"))) << FindCount().toStdString();
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("Abū"));
    EXPECT_EQ(FindMarks(), 3);
    QTest::keyClick(&FindText(), Qt::Key_Return);
    ASSERT_TRUE(WaitForCount(QStringLiteral("2 of 3")));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("Abū"));
    QTest::keyClick(&FindText(), Qt::Key_Return);
    ASSERT_TRUE(WaitForCount(QStringLiteral("3 of 3")));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("abu"));
    QTest::keyClick(&FindText(), Qt::Key_Return);
    // Return after the last match goes round to the first, and Shift+Return goes back to the last.
    ASSERT_TRUE(WaitForCount(QStringLiteral("1 of 3"))) << "round to the first";
    QTest::keyClick(&FindText(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(WaitForCount(QStringLiteral("3 of 3"))) << "and back to the last";

    FindText().setText(AbuBakrArabic);
    ASSERT_TRUE(WaitForCount(QStringLiteral("1 of 1"))) << FindCount().toStdString();
    EXPECT_EQ(SelectedText(Browser()), AbuBakrVowelled);
    // A new search removes the marks of the previous one before marking its own.
    EXPECT_EQ(FindMarks(), 1) << "the last text's marks are gone";

    // Case is ignored, and & and < match as the page shows them.
    FindText().setText(QStringLiteral("khutba & prayer <AT>"));
    EXPECT_TRUE(WaitForSelection(QStringLiteral("Khutba & prayer <at>")));
    EXPECT_EQ(FindCount(), QStringLiteral("1 of 1"));

    FindText().setText(QStringLiteral("Abū Bakr"));
    EXPECT_TRUE(WaitForSelection(QStringLiteral("Abū Bakr")));
    EXPECT_EQ(FindCount(), QStringLiteral("1 of 1"));

    FindText().setText(QStringLiteral("nowhere"));
    ASSERT_TRUE(WaitForCount(QStringLiteral("No matches")));
    EXPECT_EQ(FindMarks(), 0);

    FindText().setText(QStringLiteral("said"));
    ASSERT_TRUE(WaitForCount(QStringLiteral("1 of 2")));
    QTest::keyClick(&FindText(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FindMarks() == 0; }, 10000));
    // After Escape, the page's HTML is exactly what it was before the bar opened.
    EXPECT_EQ(RunScript(Browser(), QStringLiteral("document.body.innerHTML")), shown)
        << "closing the bar leaves the page as it was";
    EXPECT_EQ(SelectedText(Browser()), QString());
    EXPECT_TRUE(Messages.Take().empty());
}

} // namespace
} // namespace mirtovan
