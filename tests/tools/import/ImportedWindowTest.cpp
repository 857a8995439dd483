// SPDX-License-Identifier: GPL-3.0-or-later
// An imported collection in the real main window: its own books in the tree and the search's book list, its
// pages, and next/previous ending at its last book.
#include "ui/main/ReaderInstall.h"

#include "Dataset.h"
#include "ImportedDatabase.h"
#include "reading/NavigationTree.h"
#include "ui/browser/InformationDlg.h"
#include "ui/search/SearchDlg.h"
#include "ui/widgets/ModalDialog.h"

#include <QComboBox>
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

    std::unique_ptr<TInformationDlg> Information;
    std::unique_ptr<TSearchDlg> Dialog;
};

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

    Information = std::make_unique<TInformationDlg>();
    Dialog = std::make_unique<TSearchDlg>(*Information);
    form.SetSearchDialog(Dialog.get());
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

} // namespace
} // namespace mirtovan
