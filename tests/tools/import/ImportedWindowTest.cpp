// SPDX-License-Identifier: GPL-3.0-or-later
// An imported collection in the real main window: its own books in the tree and the search's book list, its
// pages, and next/previous ending at its last book.
#include "ui/main/ReaderInstall.h"

#include "Dataset.h"
#include "ImportedDatabase.h"
#include "reading/NavigationTree.h"
#include "ui/search/SearchDlg.h"
#include "ui/browser/InformationDlg.h"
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
    EXPECT_EQ(Tree().NodeAt(BookNodePosition(3))->text(0).toStdString(), "3. The Book of Praye...");

    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    ASSERT_TRUE(WaitForLoad(loads)) << "the home page loads at start";
    loads.clear();
    Tree().SelectNode(BookNodePosition(3));
    ASSERT_TRUE(WaitForLoad(loads));
    const QString text = RunScript(Browser(), QStringLiteral("document.body.innerText"));
    EXPECT_TRUE(text.contains(QStringLiteral("Book : 3. The Book of Prayers."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Anas reported:\nThe prayer | at its time.")))
        << text.toStdString();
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
                                  "3. The Book of Prayers"}));
    EXPECT_TRUE(Messages.Take().empty());
}

} // namespace
} // namespace mirtovan
