// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ExportText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace mirtovan;

namespace {

// The underline is one character longer than the heading above it. For example, "Volumn 1, Book
// 001, Hadith Number 001." has 38 characters, so Dashes(39) is used, and "Unknown." has 8, so
// Dashes(9).
std::string Dashes(std::size_t count) {
    return std::string(count, '-');
}

// NumberedIndex is looked up by line number from 1, so Muslim chapter "2" gives "Chapter Two".
// NamedIndex is looked up by the number before '=', so Dawud chapter "215" gives "Chapter Title".
const IndexPage NumberedIndex(LineList{"Chapter One", "Chapter Two"});
const IndexPage NamedIndex(LineList{"214=Other", "215=Chapter Title"});

} // namespace

// Each collection builds its own heading. Muslim and Muwatta fall back to "Unknown." when the
// index line is missing or the chapter is not a number, but an unknown Dawud chapter leaves the
// title empty. Fiqh volumes 1 to 5 each have a title, "05" is accepted and printed as stored, and
// any other number gives "Unknown.". The Extras kind in field 2 is case-sensitive, so "as" gets
// the narrated form. Shamaail shows field 2 in parentheses and has no chapter line.
TEST(ExportText, RecordPlainTextOfEveryCollection) {
    struct Case {
        const char* name;
        CollectionId collection;
        const char* record;
        const IndexPage& index;
        std::string text;
    } cases[] = {
        {"Bukhari", ShahiBukhari, "1|001|001|Umar|<p>Text</p>", NumberedIndex,
         "Volumn 1, Book 001, Hadith Number 001.\r\n" + Dashes(39) +
             "\r\nNarated By Umar : \r\n\r\nText\r\n\r\n"},
        {"Muslim", ShahiMuslim, "042|2|7088|Body", NumberedIndex,
         "Book 042, Hadith Number 7088.\r\n" + Dashes(30) + "\r\nChapter : Chapter Two\r\n\r\nBody"},
        {"Muslim, no such chapter line", ShahiMuslim, "042|3|7088|Body", NumberedIndex,
         "Chapter : Unknown.\r\n\r\nBody"},
        {"Muslim, chapter not a number", ShahiMuslim, "042|x|7088|Body", NumberedIndex,
         "Chapter : Unknown.\r\n\r\nBody"},
        {"Muwatta", MaliksMuwatta, "052|1|006|Body", NumberedIndex,
         "Book 052, Hadith Number 006.\r\n" + Dashes(29) + "\r\nSection : Chapter One\r\n\r\nBody"},
        {"Muwatta, no index page", MaliksMuwatta, "052|1|006|Body", {}, "Section : Unknown.\r\n\r\nBody"},
        {"Dawud", AbuDawud, "036|215|5106|Abu|Body", NamedIndex,
         "Book 036, Hadith Number 5106.\r\n" + Dashes(30) +
             "\r\nChapter : Chapter Title\r\n\r\nNarated By Abu : Body"},
        {"Dawud, unknown chapter", AbuDawud, "036|999|5106|Abu|Body", NamedIndex,
         "Book 036, Hadith Number 5106.\r\n" + Dashes(30) + "\r\nChapter : \r\n\r\nNarated By Abu : Body"},
        {"Shamaail", ShamaailTirmidhi, "012|095|4|Body", NumberedIndex,
         "Chapter 012, Hadith Number 4 (095).\r\n" + Dashes(36) + "\r\n\r\nBody"},
        {"Fiqh volume 1", FiqhUsSunnah, "1|003|1.066|Wudu|Body", NumberedIndex,
         "Volume 1 : Purification and Prayer. Fiqh 1.066.\r\n" + Dashes(48) +
             "\r\nSection : Wudu.\r\n\r\nBody"},
        {"Fiqh volume 2", FiqhUsSunnah, "2|011|2.1|S|B", NumberedIndex,
         "Volume 2 : Supererogatory Prayer. Fiqh 2.1.\r\n" + Dashes(44) + "\r\nSection : S.\r\n\r\nB"},
        {"Fiqh volume 3", FiqhUsSunnah, "3|040|3.1|S|B", NumberedIndex,
         "Volume 3 : Zakaat and Fasting. Fiqh 3.1.\r\n" + Dashes(41) + "\r\nSection : S.\r\n\r\nB"},
        {"Fiqh volume 4", FiqhUsSunnah, "4|060|4.1|S|B", NumberedIndex,
         "Volume 4 : Funerals and Dhikr. Fiqh 4.1.\r\n" + Dashes(41) + "\r\nSection : S.\r\n\r\nB"},
        {"Fiqh volume 5", FiqhUsSunnah, "05|075|5.066|S|B", NumberedIndex,
         "Volume 05 : Hajj and 'Umrah. Fiqh 5.066.\r\n" + Dashes(41) + "\r\nSection : S.\r\n\r\nB"},
        {"Fiqh other volume", FiqhUsSunnah, "7|075|5.066|S|B", NumberedIndex,
         "Unknown.\r\n" + Dashes(9) + "\r\nSection : S.\r\n\r\nB"},
        {"Extras AS", Extras, "003|AS|116|Unused|Body", NumberedIndex,
         "Authentic Supplication Number 116.\r\n" + Dashes(35) + "\r\nBody"},
        {"Extras A", Extras, "002|A|020|Ibn Abbas|Body", NumberedIndex,
         "Hadith Number 020 : The Authority Of Ibn Abbas\r\n" + Dashes(47) + "\r\nBody"},
        {"Extras other", Extras, "001|as|010|Abu|Body", NumberedIndex,
         "Hadith Number 010 : Narrated By Abu\r\n" + Dashes(36) + "\r\nBody"},
        {"no collection", NoCollectionId, "1|2|3|4|5", NumberedIndex, ""},
    };
    // An empty marker is passed, so any highlight markup in the records is not stripped.
    for (const auto& c : cases)
        EXPECT_EQ(RecordPlainText(c.collection, c.record, c.index, ""), c.text) << c.name;
}

TEST(ExportText, FiqhVolumeThatIsNotANumberFailsTheExport) {
    // A Fiqh volume that is not a number throws runtime_error instead of falling back to
    // "Unknown.".
    EXPECT_THROW(RecordPlainText(FiqhUsSunnah, "x|075|5.066|S|B", {}, ""), std::runtime_error);
    // The second record has an empty volume, so one bad record fails the whole export even though
    // the first one is valid.
    EXPECT_THROW(ExportFileBytes(FiqhUsSunnah, "75", {"5|075|1|S|B", "|075|2|S|B"}, {}, "", "01/02/2024"),
                 std::runtime_error);
}

TEST(ExportText, TheMarkersHighlightIsRemovedOnlyWhileAMarkerIsSet) {
    const char* record = "1|003|077|Umar|a <b><font color=\"red\">CAT</b></font> sat";
    const std::string head =
        "Volumn 1, Book 003, Hadith Number 077.\r\n" + Dashes(39) + "\r\nNarated By Umar : ";
    // With a marker set, the whole highlight wrapper is removed around the marked text.
    EXPECT_EQ(RecordPlainText(ShahiBukhari, record, {}, "CAT"), head + "a CAT sat");
    // With no marker, only "</font>" disappears and the rest of the highlight markup stays in the
    // output.
    EXPECT_EQ(RecordPlainText(ShahiBukhari, record, {}, ""), head + "a <b><font color=\"red\">CAT</b> sat");
}

TEST(ExportText, DateWithTheLocalesSeparator) {
    // The day and month are padded to two digits and joined day first with the separator given.
    EXPECT_EQ(ExportDate(3, 7, 2024, "/"), "03/07/2024");
    EXPECT_EQ(ExportDate(31, 12, 1999, "."), "31.12.1999");
    EXPECT_EQ(ExportDate(1, 1, 2025, "-"), "01-01-2025");
}

// The file is laid out as a notice banner, the publisher and collection lines, and the book's
// title taken from the book number. Then comes each record's plain text followed by blank lines,
// and finally a footer with the record count, the generator and the date. Every line ends in CR
// LF.
TEST(ExportText, WholeFileOfASmallBook) {
    // The single high byte in each record comes out as a longer byte sequence in the expected
    // output, so the export re-encodes record text.
    const LineList records{
        "1|001|001|Umar|<p>Actions are judged by intentions\x92 aims.</p>",
        "1|001|002|A\xEFsha|Revelation came <b><font color=\"red\">LIKE</b></font> the dawn.",
    };
    const std::string expected = "******************************************************************\r\n"
                                 "* NOTE!! THERE ARE VARIOUS WEB SITES (I.E. WWW.HADITH.EXAMPLE)   *\r\n"
                                 "* THAT CAN BE USED TO VALIDATE THE AUTHENTICITY OF EACH HADITHS  *\r\n"
                                 "* GENERATED OR VIEWED IN THIS SOFTWARE. PLEASE REFER TO THEM IF  *\r\n"
                                 "* YOU HAVE ANY QUESTIONS OR DOUBTS. - Velkarin Solutions. (UK)   *\r\n"
                                 "******************************************************************\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Velkarin Solutions. (www.velkarin.example)\r\n"
                                 "Mirtovan : Shahi Bukhari.\r\n"
                                 "Book 1. Revelation.\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Volumn 1, Book 001, Hadith Number 001.\r\n"
                                 "---------------------------------------\r\n"
                                 "Narated By Umar : \r\n"
                                 "\r\n"
                                 "Actions are judged by intentions\xE2\x80\x99 aims.\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Volumn 1, Book 001, Hadith Number 002.\r\n"
                                 "---------------------------------------\r\n"
                                 "Narated By A\xC3\xAFsha : Revelation came LIKE the dawn.\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Total Hadiths : 2.\r\n"
                                 "Generated By : Mirtovan Version 1.0\r\n"
                                 "Date : 03.07.2024.\r\n";
    // The date is passed already formatted and is copied into the footer line with a period added.
    EXPECT_EQ(ExportFileBytes(ShahiBukhari, "1", records, {}, "LIKE", "03.07.2024"), expected);
}

TEST(ExportText, BookWithoutRecordsAndTheChapterHeadingOfShamaail) {
    // With no records the file still has its header, the book title and a footer counting 0.
    // ShamaailTirmidhi names its book line "Chapter" instead of "Book".
    const std::string bytes = ExportFileBytes(ShamaailTirmidhi, "1", {}, {}, "", "01/02/2024");
    EXPECT_NE(
        bytes.find("\r\nMirtovan : Shamaa-il Tirmidhi.\r\nChapter 1. The Noble Features Of Rasulullah.\r\n"
                   "\r\n\r\nTotal Hadiths : 0.\r\n"),
        std::string::npos);
    // The date argument is not checked: "d" is accepted as it is.
    EXPECT_NE(ExportFileBytes(FiqhUsSunnah, "79", {}, {}, "", "d").find("\r\nBook 79. Umrah.\r\n"),
              std::string::npos);
}
