// SPDX-License-Identifier: GPL-3.0-or-later
// Searching an imported collection as a reader does: the search finds what the page shows (marks, entities and
// the forms of Arabic letters aside), marks exactly that in View and Report, and searches every installed
// collection at once, each by its own rule.
#include "CollectionRecognition.h"
#include "Dataset.h"
#include "ImportedDatabase.h"

#include "data/PlainText.h"
#include "reading/ReadingState.h"
#include "search/SearchSession.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

const std::string FixtureFolder = MIRTOVAN_IMPORT_FIXTURES;
const std::string DemoInstall = MIRTOVAN_DEMO_DIR;

class ListedControls : public SilentSearchControls {
public:
    void ClearResultList() override {
        Lines.clear();
        Forms.clear();
    }
    void AppendResultLine(const std::string& line, StoredTextForm form) override {
        Lines.push_back(line);
        Forms.push_back(form);
    }
    std::vector<std::string> Lines;
    std::vector<StoredTextForm> Forms;
};

std::string Marked(std::string_view text) {
    return std::string(MarkerHighlightStart) + std::string(text) + std::string(MarkerHighlightEnd);
}

// The fixture Bukhari imported beside the demo's original Shahi Muslim and Extras.
class ImportedSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Dataset dataset = ReadDataset(FixtureFolder + "/bukhari.json");
        Folder.Write(std::string(FindCollection(ShahiBukhari)->LibraryFile),
                     BuildResourceDll(ImportedResources(ShahiBukhari, dataset, {"bukhari.json", "2026-12-14"})));
        for (const CollectionId original : {ShahiMuslim, Extras}) {
            const std::string file(FindCollection(original)->LibraryFile);
            std::filesystem::copy_file(DemoInstall + "/" + file, Folder.Path() / file);
        }
        FindInstalledCollections(State, Folder.Path().string());
        OpenCollection(State, ShahiBukhari);
        ASSERT_NE(State.Library(), 0);
        Session.SetSearchSource(State.ApplicationPath, State.Library(), State.Books);
        Session.SetOtherCollections({{ShahiMuslim, State.LibraryPath[ShahiMuslim]},
                                     {Extras, State.LibraryPath[Extras]}});
        Session.BuildSearchStore(Controls);
    }

    std::vector<std::string> Search(const std::string& text, QueryWords words = QueryWords::WholeText) {
        Session.SetQueryWords(words);
        Session.RunSearch(text, 0, Controls);
        return Controls.Lines;
    }

    TemporaryDirectory Folder;
    MessageRecorder Messages;
    ReadingState State;
    SearchSession Session;
    ListedControls Controls;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(ImportedSearchTest, FindsWhatThePageShows) {
    const std::string belief9 = "Book 2. Belief. Hadith 009.";
    const std::string revelation1 = "Book 1. Revelation. Hadith 001.";
    const std::string revelation2 = "Book 1. Revelation. Hadith 002.";
    const struct {
        const char* text;
        QueryWords words;
        Lines found;
    } cases[] = {
        {"abu hurayra", QueryWords::WholeText, {belief9}},                      // Abū
        {"Ab\xC5\xAB Hurayra", QueryWords::WholeText, {belief9}},               // as the page writes it
        {"umar bin al-khattab", QueryWords::WholeText, {revelation1}},          // ʿUmar, Khaṭṭāb
        {"khutba & prayer", QueryWords::WholeText, {revelation2}},              // stored as "&amp;"
        {"khutba &amp; prayer", QueryWords::WholeText, {}},                     // typed text holds no markup
        {"prayer khutba", QueryWords::WholeText, {}},                           // the text as one
        {"prayer khutba", QueryWords::AllWords, {revelation2}},                 // every word, any order
        {"prayer faith", QueryWords::AllWords, {}},                             // not all in one record
        // Arabic without its marks: "الخطبة والصلاة", and ta marbuta written as ha.
        {"\xD8\xA7\xD9\x84\xD8\xAE\xD8\xB7\xD8\xA8\xD8\xA9 \xD9\x88\xD8\xA7\xD9\x84\xD8\xB5\xD9\x84\xD8\xA7\xD8\xA9",
         QueryWords::WholeText, {revelation2}},
        {"\xD8\xA7\xD9\x84\xD8\xAE\xD8\xB7\xD8\xA8\xD9\x87", QueryWords::WholeText, {revelation2}},
        // "ابو بكر": the hamza's alef typed bare.
        {"\xD8\xA7\xD8\xA8\xD9\x88 \xD8\xA8\xD9\x83\xD8\xB1", QueryWords::WholeText, {"Book 2. Belief. Hadith 010."}},
        // "اخبرنا" but a letter other than the record's: no match.
        {"\xD8\xA7\xD8\xAE\xD8\xA8\xD8\xB1\xD8\xAA\xD8\xA7", QueryWords::WholeText, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.text, c.words), c.found) << c.text;
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(ImportedSearchTest, ViewAndReportMarkTheVisibleTextThatMatched) {
    ASSERT_EQ(Search("abu hurayra"), Lines{"Book 2. Belief. Hadith 009."});
    const std::optional<std::string> view = Session.ViewPage(0, "abu hurayra");
    ASSERT_TRUE(view);
    EXPECT_NE(view->find("Search Text : abu hurayra."), std::string::npos);
    EXPECT_NE(view->find("Narrated By " + Marked("Ab&#363; Hurayra")), std::string::npos) << *view;

    ASSERT_EQ(Search("khutba & prayer"), Lines{"Book 1. Revelation. Hadith 002."});
    const std::string report = Session.ReportPage("khutba & prayer");
    EXPECT_NE(report.find("Search Text : khutba &amp; prayer."), std::string::npos) << report;
    EXPECT_NE(report.find(Marked("Khutba &amp; prayer")), std::string::npos) << report;

    // The Arabic is marked with its vowels; the typed text in the head is stored as references.
    const std::string alkhutba = "\xD8\xA7\xD9\x84\xD8\xAE\xD8\xB7\xD8\xA8\xD8\xA9";
    ASSERT_EQ(Search(alkhutba).size(), 1u);
    const std::string arabicView = *Session.ViewPage(0, alkhutba);
    EXPECT_NE(arabicView.find("Search Text : &#1575;&#1604;&#1582;&#1591;&#1576;&#1577;."), std::string::npos);
    EXPECT_NE(arabicView.find(Marked("&#1575;&#1604;&#1618;&#1582;&#1615;&#1591;&#1618;&#1576;&#1614;&#1577;&#1615;")),
              std::string::npos)
        << arabicView;

    // Several words are each marked where they stand.
    ASSERT_EQ(Search("prayer khutba", QueryWords::AllWords).size(), 1u);
    const std::string words = *Session.ViewPage(0, "prayer khutba");
    EXPECT_NE(words.find(Marked("Khutba") + " &amp; " + Marked("prayer")), std::string::npos) << words;
}

TEST_F(ImportedSearchTest, AllCollectionsSearchesEachByItsOwnRule) {
    const std::size_t imported = Search("the").size();
    Session.SetScope(SearchScope::AllCollections);
    const Lines all = Search("the");
    ASSERT_GT(all.size(), imported);
    EXPECT_EQ(all.front().rfind("Shahi Bukhari - Book ", 0), 0u) << all.front();
    EXPECT_EQ(all.back().rfind("Extras - ", 0), 0u) << all.back();
    const auto muslim = std::find_if(all.begin(), all.end(),
                                     [](const std::string& line) { return line.rfind("Shahi Muslim - ", 0) == 0; });
    ASSERT_NE(muslim, all.end());
    const auto muslimLine = static_cast<std::size_t>(muslim - all.begin());
    EXPECT_EQ(Controls.Forms.front(), StoredTextForm::WithReferences);
    EXPECT_EQ(Controls.Forms[muslimLine], StoredTextForm::Windows1252);

    // Goto and Email take the result's own collection.
    ASSERT_TRUE(Session.RequestGoto(muslimLine));
    EXPECT_EQ(Session.GotoCollection(), ShahiMuslim);
    ASSERT_TRUE(Session.RequestGoto(0));
    EXPECT_EQ(Session.GotoCollection(), ShahiBukhari);
    ASSERT_TRUE(Session.RequestMail(muslimLine));
    EXPECT_EQ(Session.MailText().rfind("Hadith from Shahi Muslim.|", 0), 0u) << Session.MailText();
    EXPECT_EQ(Session.MailTextForm(), StoredTextForm::Windows1252);

    // Each result of the report names its collection; the original one is marked as its search marks.
    const std::string report = Session.ReportPage("the");
    EXPECT_NE(report.find(" Hadiths in all collections."), std::string::npos);
    EXPECT_NE(report.find(". (Shahi Muslim)</font>"), std::string::npos) << report.substr(0, 3000);
    EXPECT_NE(report.find(". (Shahi Bukhari)</font>"), std::string::npos);
    EXPECT_NE(report.find(Marked("THE")), std::string::npos);

    // An Arabic text is in no original record: only the imported collection has results.
    const Lines arabic = Search("\xD8\xA7\xD9\x84\xD8\xAE\xD8\xB7\xD8\xA8\xD8\xA9");
    EXPECT_EQ(arabic, Lines{"Shahi Bukhari - Book 1. Revelation. Hadith 002."});
    EXPECT_TRUE(Messages.Take().empty());
}
