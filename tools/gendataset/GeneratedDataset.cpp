// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedDataset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace mirtovan {
namespace {

using Json = nlohmann::ordered_json;

// A small linear congruential generator: the same numbers on every machine.
class Sequence {
public:
    // Seeded once and never reseeded, so one seed always yields the same sequence of draws.
    explicit Sequence(std::uint32_t seed) : State(seed) {}
    // Each call advances the 32-bit state, which wraps through unsigned arithmetic, and drops the
    // low 8 bits before taking the remainder, because those bits repeat quickly in such a
    // generator; bound must be above zero, since % 0 is undefined.
    std::size_t Next(std::size_t bound) {
        State = State * 1664525u + 1013904223u;
        return (State >> 8) % bound;
    }

private:
    std::uint32_t State;
};

// Arabic words with their marks, as a chain of narrators and a saying are written.
constexpr std::array<std::string_view, 24> ArabicWords{
    "حَدَّثَنَا", "أَخْبَرَنَا", "عَنْ",    "قَالَ",    "سَمِعْتُ",  "رَسُولَ",   "اللَّهِ",   "يَقُولُ",
    "إِنَّمَا",   "الأَعْمَالُ", "بِالنِّيَّاتِ", "وَإِنَّمَا", "لِكُلِّ",   "امْرِئٍ",   "مَا",      "نَوَى",
    "الْعِلْمِ",  "الصَّلاَةِ", "الْمَسْجِدِ", "إِلَى",    "فِي",      "آمَنُوا",   "الْجَنَّةُ", "أَبِي هُرَيْرَةَ"};

constexpr std::array<std::string_view, 8> Names{"Abū Hurayra", "ʿĀʾisha",      "Ibn ʿUmar", "Anas ibn Mālik",
                                                  "Jābir",       "Abū Saʿīd",    "ʿAlī",      "Muʿādh ibn Jabal"};

constexpr std::array<std::string_view, 12> EnglishSentences{
    "The Prophet (ﷺ) said, \"Deeds are judged by their aims,",
    "and each shall have what he aimed at.\"",
    "He prayed two rakʿas in the mosque & then sat facing the people.",
    "A man asked about the prayer, the fast and the pilgrimage,",
    "and he answered each question in turn.",
    "Knowledge is sought from the cradle to the grave, and a word < a deed.",
    "We were sitting with him when a stranger came in,",
    "dressed in white, with no trace of travel upon him.",
    "Whoever believes in Allah and the Last Day should speak good",
    "or keep silent.",
    "Smiling at your brother is a charity.",
    "The strong one is he who holds himself back when angry.",
};

constexpr std::array<std::string_view, 6> BookTitles{"Revelation", "Belief",  "Knowledge",
                                                     "Ablution",   "Prayer",  "Fasting & Pilgrimage"};

// Words are drawn with repetition, and the eleventh word of each run (i % 11 == 10) takes a line
// end instead of a space: 12 words put a line end after the 11th. The closing sign comes after the
// last separator.
std::string ArabicText(Sequence& random, std::size_t words) {
    std::string text;
    for (std::size_t i = 0; i < words; ++i) {
        text += ArabicWords[random.Next(ArabicWords.size())];
        text += i % 11 == 10 ? "\n" : " ";
    }
    return text + "ﷺ";
}

// Sentences broken at the source's hard line ends, with a paragraph now and then.
std::string EnglishText(Sequence& random, std::size_t sentences) {
    std::string text;
    for (std::size_t i = 0; i < sentences; ++i) {
        text += EnglishSentences[random.Next(EnglishSentences.size())];
        text += i + 1 == sentences ? "" : (i % 4 == 3 ? "\n\n" : "\n");
    }
    return text;
}

// Numbers divisible by 17 get a sentence-style line and those divisible by 23 an empty one; 17 is
// tested first, so 391 (17 × 23) gets the sentence. The empty case draws nothing, so later draws
// depend on which branch ran.
std::string Narrator(Sequence& random, int number) {
    if (number % 17 == 0)
        return "Another tradition on the authority of " + std::string(Names[random.Next(Names.size())]) +
               " has :";
    if (number % 23 == 0)
        return "";
    return "Narrated " + std::string(Names[random.Next(Names.size())]) + ":";
}

} // namespace

std::string GenerateDatasetJson(const DatasetShape& shape) {
    // A fresh generator on each call, with every draw in a fixed order, is what makes one shape
    // always give the same bytes.
    Sequence random(20261214u);
    Json chapters = Json::array();
    chapters.push_back({{"id", 0}, {"bookId", 1}, {"arabic", "الْمُقَدِّمَةُ"}, {"english", "Introduction"}});
    for (int book = 1; book <= shape.Books; ++book) {
        // Titles repeat after the sixth book, so books 7 and later add their number to stay
        // distinct: book 8 is "Belief 8". The Arabic title takes word book % 24 and uses no draw.
        const std::string_view title = BookTitles[static_cast<std::size_t>(book - 1) % BookTitles.size()];
        chapters.push_back({{"id", book},
                            {"bookId", 1},
                            {"arabic", "كِتَابُ " + std::string(ArabicWords[static_cast<std::size_t>(book) % 24])},
                            {"english", std::string(title) + (book > 6 ? " " + std::to_string(book) : "")}});
    }
    Json hadiths = Json::array();
    // The hadiths are spread over Books + 1 chapters, the introduction included, and the result is
    // kept at 1 or more so the % and / below never divide by zero: 600 hadiths over 12 books give
    // 46.
    const int perBook = std::max(1, shape.Hadiths / (shape.Books + 1));
    for (int number = 1; number <= shape.Hadiths; ++number) {
        // Chapter by position, capped so that the remainder falls into the last book: with perBook
        // 46, hadiths 1..46 go to chapter 0, and hadith 599 gives 598 / 46 = 13, capped to 12.
        const int chapter = std::min((number - 1) / perBook, shape.Books);
        // The second hadith of each run becomes a heading, for example 2, 48 and 94 with perBook
        // 46; when perBook is 1 or 2 the remainder is never 2, so no headings appear.
        const bool heading = number % perBook == 2; // a section heading in Arabic alone
        Json english = {{"narrator", heading ? "" : Narrator(random, number)},
                        {"text", heading ? "" : EnglishText(random, 2 + random.Next(9))}};
        hadiths.push_back({{"id", 10000 + number},
                           {"idInBook", number},
                           {"chapterId", chapter},
                           {"bookId", 1},
                           {"arabic", heading ? "بَابُ مَا جَاءَ فِي " + std::string(ArabicWords[random.Next(24)])
                                              : ArabicText(random, 12 + random.Next(60))},
                           {"english", english}});
    }
    const Json collection = {
        {"id", 1},
        {"metadata",
         {{"id", 1},
          {"length", shape.Hadiths},
          {"arabic", {{"title", "صَحِيحٌ مُوَلَّدٌ"}, {"author", ""}, {"introduction", ""}}},
          {"english",
           {{"title", shape.Title},
            {"author", "Generated by mirtovan-gendataset"},
            {"introduction", "A collection generated for the demo from small vocabularies of our own, in the "
                             "open hadith dataset's schema. Its texts are not hadith."}}}}},
        {"chapters", chapters},
        {"hadiths", hadiths}};
    // dump(2) indents by two spaces, and ordered_json keeps keys in insertion order instead of
    // sorting them, so the field order shown above is the order in the file.
    return collection.dump(2);
}

} // namespace mirtovan
