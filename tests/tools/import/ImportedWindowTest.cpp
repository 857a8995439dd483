// SPDX-License-Identifier: GPL-3.0-or-later
// An imported collection in the real main window: its own books in the tree and the search's book list, its
// pages, next/previous ending at its last book, and its search by the reader's rule.
#include "ui/main/ReaderInstall.h"

#include "Dataset.h"
#include "ImportedDatabase.h"
#include "data/PlainText.h"
#include "reading/NavigationTree.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/WebBrowser.h"
#include "ui/search/SearchDlg.h"
#include "ui/widgets/ModalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace mirtovan {
namespace {

using testing::ReaderInstall;

class ImportedWindow : public ReaderInstall {
protected:
    void SetUp() override {
        ReaderInstall::SetUp();
        const Dataset dataset = ReadDataset(std::string(MIRTOVAN_IMPORT_FIXTURES) + "/muslim.json");
        WriteDll("Muslim32.dll", ImportedResources(ShahiMuslim, dataset, {"muslim.json", "2026-12-14"}));
    }
    void TearDown() override {
        ReaderInstall::TearDown();
        Dialog.reset();
        Information.reset();
    }

    // The search dialog of the window, shown through Find's command.
    void OpenSearch(TMainForm& form) {
        Information = std::make_unique<TInformationDlg>();
        Dialog = std::make_unique<TSearchDlg>(*Information);
        form.SetSearchDialog(Dialog.get());
    }

    template <typename T = QWidget> T& Child(const char* name) {
        return *Dialog->findChild<T*>(QLatin1String(name));
    }

    QStringList Search(const QString& text) {
        Child<QComboBox>("SearchCombo").setEditText(text);
        Child<QPushButton>("FindBtn").click();
        QStringList lines;
        const QAbstractItemModel& model = *Child<QListView>("ResultList").model();
        for (int row = 0; row < model.rowCount(); ++row)
            lines << model.index(row, 0).data().toString();
        return lines;
    }

    // The view page of result line row, as the information view was given it.
    std::string ViewOf(int row) {
        QListView& list = Child<QListView>("ResultList");
        list.setCurrentIndex(list.model()->index(row, 0));
        std::string page;
        ScopedModalAnswer answer([&](QDialog&) {
            page = Information->Browser().DocumentText();
            return int(QDialog::Accepted);
        });
        Child<QPushButton>("ViewBtn").click();
        return page;
    }

    std::unique_ptr<TInformationDlg> Information;
    std::unique_ptr<TSearchDlg> Dialog;
};

std::string Marked(std::string_view text) {
    return std::string(MarkerHighlightStart) + std::string(text) + std::string(MarkerHighlightEnd);
}

TEST_F(ImportedWindow, TreePagesNavigationAndSearchBooksAreTheCollectionsOwn) {
    TMainForm& form = Open();
    ASSERT_EQ(form.State().Collection, ShahiMuslim);
    ASSERT_EQ(Tree().NodeCount(), 2 + 3);
    EXPECT_EQ(Tree().NodeAt(BookNodePosition(1))->text(0).toStdString(), "1. The Book of Faith");
    EXPECT_EQ(Tree().NodeAt(BookNodePosition(2))->text(0).toStdString(), "2. The Book of Purif...");
    EXPECT_EQ(
        Tree().NodeAt(BookNodePosition(2))->toolTip(0),
        QStringLiteral("2. The Book of Purification\n\u0643\u062A\u0627\u0628 \u0627\u0644\u0637\u0647\u0627"
                       "\u0631\u0629"));
    EXPECT_EQ(Tree().NodeAt(BookNodePosition(3))->text(0).toStdString(), "3. Introduction");

    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    ASSERT_TRUE(WaitForLoad(loads)) << "the home page loads at start";
    loads.clear();
    Tree().SelectNode(BookNodePosition(2));
    ASSERT_TRUE(WaitForLoad(loads));
    const QString text = RunScript(Browser(), QStringLiteral("document.body.innerText"));
    EXPECT_TRUE(text.contains(QStringLiteral("Book : 2. The Book of Purification."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Anas reported:\nThe prayer | at its time.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\u0627\u0644\u0635\u064E\u0651\u0644\u0627\u064E\u0629\u064F")))
        << "the Arabic with its marks: " << text.toStdString();

    // The Arabic is laid out right to left in the Arabic font, which is installed: text in it is not drawn
    // as the fallback font draws it.
    const QString arabic = RunScript(Browser(), QStringLiteral(R"(
        (function () {
            const block = document.querySelector('div[lang="ar"]');
            const style = getComputedStyle(block);
            const width = (family) => {
                const probe = document.createElement('span');
                probe.style.font = '40px ' + family;
                probe.textContent = '\u0628\u0633\u0645 \u0627\u0644\u0644\u0647';
                document.body.appendChild(probe);
                const measured = probe.getBoundingClientRect().width;
                probe.remove();
                return measured;
            };
            return [style.direction, style.fontFamily.split(',')[0], block.lang,
                    width('Amiri, monospace') !== width('monospace')].join('|');
        })())"));
    EXPECT_EQ(arabic, QStringLiteral("rtl|Amiri|ar|true"));
    Button("ForwardBtn").click();
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(3)) << "Forward on the last book changes nothing";

    OpenSearch(form);
    QStringList books;
    {
        const ScopedModalAnswer answer([&](QDialog& opened) {
            const QComboBox& scope = *opened.findChild<QComboBox*>(QStringLiteral("ContainCombo"));
            for (int i = 0; i < scope.count(); ++i)
                books << scope.itemText(i);
            return 0;
        });
        Item("miFind").trigger();
    }
    EXPECT_EQ(books, (QStringList{"Shahi Muslim", "1. The Book of Faith", "2. The Book of Purification",
                                  "3. Introduction"}));
    EXPECT_TRUE(Messages.Take().empty());
}

// The search typed as a reader types (names without their marks, Arabic without its vowels, "&" as shown),
// listed in the collection's own words and marked in the view with the record's own letters.
TEST_F(ImportedWindow, SearchFindsAsTheReaderTypesAndMarksTheRecordsOwnLetters) {
    OpenSearch(Open());
    ScopedModalAnswer answer([&](QDialog& opened) {
        EXPECT_EQ(&opened, Dialog.get());
        Dialog->show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Dialog->Search().StoreState() == SearchStoreState::Built; }, 10000));

        EXPECT_EQ(Search(QStringLiteral("yahya")), QStringList{QStringLiteral("Book 3. Introduction. Hadith 0001.")});
        EXPECT_NE(ViewOf(0).find("authority of " + Marked("Ya&#7717;y&#257;")),
                  std::string::npos);
        EXPECT_EQ(Search(QStringLiteral("faith & good")),
                  QStringList{QStringLiteral("Book 3. Introduction. Hadith 0002.")});
        EXPECT_NE(ViewOf(0).find(Marked("Faith &amp; good")), std::string::npos);

        // "الايمان": the alef under its hamza typed bare, no vowels.
        const QStringList faith = Search(QStringLiteral("\u0627\u0644\u0627\u064A\u0645\u0627\u0646"));
        EXPECT_GE(faith.size(), 2) << faith.join('\n').toStdString();
        const std::string view = ViewOf(0); // the Arabic-only section heading, with its vowels
        EXPECT_NE(view.find(Marked("&#1575;&#1604;&#1573;&#1616;&#1610;&#1605;&#1614;&#1575;&#1606;&#1616;")),
                  std::string::npos)
            << view;
        Dialog->reject();
        return int(QDialog::Rejected);
    });
    Item("miFind").trigger();
    EXPECT_TRUE(Messages.Take().empty());
}

} // namespace
} // namespace mirtovan
