// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleProse.h"

#include "data/TextRoutines.h"

#include <algorithm>
#include <array>

namespace mirtovan {
namespace {

// Every list is in order of frequency, the commonest first.
// clang-format off
const ZipfList Nouns({
    "people",    "man",       "day",       "time",      "house",     "water",     "night",     "answer",
    "companions", "word",     "way",       "city",      "hand",      "heart",     "family",    "journey",
    "woman",     "morning",   "people of the town", "truth", "son",    "door",      "matter",    "food",
    "charity",   "evening",   "market",    "friend",    "neighbour", "guest",     "knowledge", "year",
    "road",      "garden",    "well",      "camel",     "bread",     "dates",     "mosque",    "traveller",
    "father",    "mother",    "brother",   "child",     "servant",   "gate",      "promise",   "gift",
    "clothes",   "rain",      "kindness",  "patience",  "fasting",   "field",     "debt",      "judge",
    "witness",   "lamp",      "sun",       "stone",     "valley",    "month",     "voice",     "prayer",
    "harvest",   "river",     "shade",     "tree",      "milk",      "sister",    "scholar",   "shoes",
    "mountain",  "letter",    "oath",      "reward",    "sleep",     "wealth",    "blessing",  "meal",
});

// Nouns of the topics a book may keep, four to a topic.
constexpr std::array<std::array<std::string_view, 4>, 10> TopicNouns{{
    {"prayer", "ablution", "call to prayer", "row"},
    {"fasting", "month", "meal before dawn", "moon"},
    {"charity", "poor", "share", "wealth"},
    {"trade", "market", "debt", "measure"},
    {"journey", "traveller", "camel", "road"},
    {"family", "marriage", "child", "inheritance"},
    {"knowledge", "scholar", "question", "book"},
    {"food", "dates", "water", "bread"},
    {"pilgrimage", "sacrifice", "valley", "garment"},
    {"patience", "illness", "visit", "grave"},
}};

// Transitive verbs: Clause always follows one with a noun phrase, as does the question shape of
// Sentence after "Who", so an entry such as "came to" acts as one verb.
const ZipfList Verbs({
    "greeted", "asked",    "saw",      "came to",  "told",     "heard",    "gave",     "took",
    "found",   "left",     "brought",  "called",   "followed", "prayed with", "met",   "remembered",
    "carried", "sent",     "kept",     "praised",  "visited",  "wrote to", "helped",  "forgave",
    "washed",  "shared",   "bought",   "sold",     "taught",   "answered", "blessed", "described",
});

const ZipfList Intransitive({
    "came",   "went out", "stood up", "sat down", "returned", "wept",   "smiled",  "prayed",
    "fasted", "slept",    "listened", "travelled", "agreed",  "waited", "hurried", "rested",
});

const ZipfList Adjectives({
    "good",   "great",   "first",   "last",    "small",   "old",      "young",   "long",
    "kind",   "just",    "clean",   "early",   "late",    "patient",  "honest",  "generous",
    "quiet",  "near",    "far",     "poor",    "rich",    "obligatory", "voluntary", "sincere",
});

const ZipfList Prepositions({
    "in", "to", "with", "from", "for", "on", "at", "after", "before", "near", "about", "until", "without",
});

const ZipfList Determiners({"the", "a", "his", "their", "every", "that", "her", "our", "one", "this", "no"});

const ZipfList Pronouns({"he", "they", "she", "we", "I", "you", "someone", "whoever", "nobody"});

const ZipfList Openers({
    "Then",      "When that was done", "After that", "On that day", "So",      "At night",
    "In the morning", "Later",         "Once",       "Therefore",   "Indeed",  "For this reason",
});

// PersonName draws from this list independently each time, so one name can stand on both sides of
// "bin".
const ZipfList GivenNames({
    "Harun",  "Salim",  "Yusuf",  "Karim",  "Idris",  "Hamid",  "Nasir",  "Zayd",  "Rashid",  "Tariq",
    "Jamil",  "Faris",  "Bakr",   "Ilyas",  "Kamal",  "Latif",  "Munir",  "Nabil", "Qasim",   "Sadiq",
    "Wahid",  "Yasin",  "Adil",   "Habib",  "Jabir",  "Marwan", "Rafi",   "Sami",  "Thabit",  "Zahir",
});

const ZipfList TitleShapes({"On", "What Is Said About", "The Merit of", "Concerning", "The Rules of",
                            "Whoever Seeks", "The Excellence of", "Manners of"});

// clang-format on

std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = UpperChar(text[0]);
    return text;
}

// Capitals on every word but the small joining ones, as titles are written.
std::string TitleCased(std::string_view words) {
    static constexpr std::array<std::string_view, 6> SmallWords{"a", "and", "of", "the", "to", "in"};
    std::string result;
    // find gives npos after the last blank, so min clamps end to the size; start then passes the
    // size and the loop ends.
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        std::string word(words.substr(start, end - start));
        // The first word is always capitalised; later words in SmallWords keep small letters. So
        // "On water and the journey" becomes "On Water and the Journey", and "call to prayer"
        // becomes "Call to Prayer".
        if (result.empty() || std::find(SmallWords.begin(), SmallWords.end(), word) == SmallWords.end())
            word = Capitalised(word);
        result += (result.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return result;
}

} // namespace

// The number of TopicNouns rows. Noun indexes that table with the topic unchecked, so callers pass
// a topic in 0..TopicCount() - 1.
int SampleProse::TopicCount() {
    return static_cast<int>(TopicNouns.size());
}

std::string_view SampleProse::Noun(SampleRandom& random, int topic) const {
    // 22 times in a hundred the noun is one of the topic's four, each equally likely. Otherwise it
    // comes from the common list by frequency, where words such as "prayer" also appear.
    if (random.Chance(220))
        return TopicNouns[static_cast<std::size_t>(topic)][static_cast<std::size_t>(random.Below(4))];
    return Nouns.Pick(random);
}

std::string SampleProse::NounPhrase(SampleRandom& random, int topic) const {
    // Shapes out of ten: 0 gives a person's name, 1..3 give determiner, adjective and noun, and
    // 4..9 give determiner and noun.
    const int shape = random.Below(10);
    if (shape == 0)
        return PersonName(random);
    std::string phrase(Determiners.Pick(random));
    if (shape < 4)
        (phrase += ' ') += Adjectives.Pick(random);
    (phrase += ' ') += Noun(random, topic);
    // phrase[2] is the first letter after "a ", so "a old camel" becomes "an old camel". Only
    // small vowels are checked, and every list word starts with a small letter.
    if (phrase.starts_with("a ") && std::string_view("aeiou").find(phrase[2]) != std::string_view::npos)
        phrase.insert(1, "n");
    return phrase;
}

std::string SampleProse::Clause(SampleRandom& random, int topic, int depth) const {
    std::string subject = random.Chance(450) ? std::string(Pronouns.Pick(random)) : NounPhrase(random, topic);
    // The subject is a pronoun 45 times in a hundred. Shapes out of ten: 0..4 give a verb and its
    // object, 5..7 an intransitive verb, and 8..9 reported speech at depth 0 only. At depth 1 or
    // more, 8..9 also give an intransitive verb, so nesting stops at one level.
    const int shape = random.Below(10);
    std::string clause = subject + ' ';
    if (shape < 5) {
        (clause += Verbs.Pick(random)) += ' ' + NounPhrase(random, topic);
    } else if (shape < 8) {
        clause += Intransitive.Pick(random);
    } else if (depth < 1) {
        clause += random.Chance(500) ? "said that " : "knew that ";
        // The nested clause returns at once, so the outer clause gets no prepositional phrase of
        // its own.
        return clause + Clause(random, topic, depth + 1);
    } else {
        clause += Intransitive.Pick(random);
    }
    if (random.Chance(550))
        (((clause += ' ') += Prepositions.Pick(random)) += ' ') += NounPhrase(random, topic);
    return clause;
}

std::string SampleProse::Sentence(SampleRandom& random, int topic) const {
    std::string sentence;
    // Shapes out of twenty: 0..2 opener, 3..6 "and", 7 "but", 8..9 a quoted saying, 10 a question,
    // 11..19 one clause. The second clause of a pair is built at depth 1, so it never holds
    // reported speech.
    const int shape = random.Below(20);
    if (shape < 3)
        sentence = std::string(Openers.Pick(random)) + ", " + Clause(random, topic, 0);
    else if (shape < 7)
        sentence = Clause(random, topic, 0) + ", and " + Clause(random, topic, 1);
    else if (shape < 8)
        sentence = Clause(random, topic, 0) + ", but " + Clause(random, topic, 1);
    else if (shape < 10)
        sentence = PersonName(random) + " said, \"" + Capitalised(Clause(random, topic, 0)) + ".\"";
    else if (shape < 11)
        sentence = PersonName(random) + " asked, \"Who " + std::string(Verbs.Pick(random)) + ' ' +
                   NounPhrase(random, topic) + "?\"";
    else
        sentence = Clause(random, topic, 0);
    // Capitalising last turns a leading pronoun such as "he" into "He"; the quoted clause was
    // capitalised on its own.
    sentence = Capitalised(sentence);
    // Quoted shapes already end in ".\"" or "?\"" and get no second stop. Every shape yields text,
    // so back() has a character.
    if (sentence.back() != '"')
        sentence += '.';
    if (random.Chance(40))
        sentence = "<u>" + sentence + "</u>";
    return sentence;
}

std::string SampleProse::Paragraph(SampleRandom& random, int topic, int sentences) const {
    std::string paragraph;
    for (int i = 0; i < sentences; ++i) {
        // Sentences are joined by a blank, or 6 times in a hundred by <br>. Zero sentences give an
        // empty paragraph.
        if (i > 0)
            paragraph += random.Chance(60) ? "<br>" : " ";
        std::string sentence = Sentence(random, topic);
        if (random.Chance(30)) // now and then a bold phrase
            sentence = "<b>" + sentence + "</b>";
        paragraph += sentence;
    }
    return paragraph;
}

std::string SampleProse::List(SampleRandom& random, int topic) const {
    std::string list = "<ul>";
    for (int i = random.Between(2, 5); i > 0; --i)
        list += "<li>" + Capitalised(NounPhrase(random, topic)) + ".</li>";
    return list + "</ul>";
}

std::string SampleProse::RecordText(SampleRandom& random, int topic) const {
    // Sentences per record: mostly a few, now and then dozens (several kilobytes).
    const int size = random.Below(1000);
    const int sentences = size < 450   ? random.Between(1, 3)
                          : size < 800 ? random.Between(4, 10)
                          : size < 950 ? random.Between(11, 28)
                                       : random.Between(29, 70);
    std::string text;
    int left = sentences;
    bool first = true;
    while (left > 0) {
        // Each paragraph takes two to six sentences, capped by those left. With 7 sentences, a
        // draw of 5 and then a draw of 4 gives paragraphs of 5 and 2.
        const int length = std::min(left, random.Between(2, 6));
        // Later paragraphs open with <p>, and none is closed; the first stands bare. Records of
        // fewer than three sentences never get a list.
        if (!first)
            text += "<p>";
        text += Paragraph(random, topic, length);
        left -= length;
        first = false;
        if (sentences >= 3 && random.Chance(60))
            text += List(random, topic);
    }
    if (random.Chance(8)) // the last field may itself hold a "|"
        text += " | " + Sentence(random, topic);
    return text;
}

// For example, "The Merit of", the adjective "patient" and the noun "fasting" give "The Merit of
// Patient Fasting".
std::string SampleProse::Title(SampleRandom& random, int topic) const {
    std::string title = std::string(TitleShapes.Pick(random)) + ' ';
    if (random.Chance(400))
        title += std::string(Adjectives.Pick(random)) + ' ';
    title += Noun(random, topic);
    if (random.Chance(450))
        (title += " and the ") += Noun(random, topic);
    return TitleCased(title);
}

std::string SampleProse::PersonName(SampleRandom& random) const {
    // The first pick is made even when the "Abu" shape (25 in a hundred) drops it, so both shapes
    // use three random numbers.
    std::string name(GivenNames.Pick(random));
    if (random.Chance(250))
        return "Abu " + std::string(GivenNames.Pick(random));
    return name + " bin " + std::string(GivenNames.Pick(random));
}

} // namespace mirtovan
