// SPDX-License-Identifier: GPL-3.0-or-later
// The search dialog of the real main window on an imported collection: typed as a reader types (names without
// their marks, Arabic without its vowels, "&" as shown), listed in the collection's own words and marked in
// the view with the record's own letters.
#include "ui/main/ReaderInstall.h"

#include "Dataset.h"
#include "ImportedDatabase.h"
#include "data/PlainText.h"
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

class ImportedSearchWindow : public ReaderInstall {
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

TEST_F(ImportedSearchWindow, FindsAsTheReaderTypesAndMarksTheRecordsOwnLetters) {
    TMainForm& form = Open();
    Information = std::make_unique<TInformationDlg>();
    Dialog = std::make_unique<TSearchDlg>(*Information);
    form.SetSearchDialog(Dialog.get());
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
