// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultTexts.h"

#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "reading/PageComposer.h"

#include <initializer_list>
#include <vector>

namespace mirtovan {

// Title fields are one-based: "1" gives index 0, and a field that does not parse gives -1.
int TitleIndexOf(std::string_view field) {
    int number = 0;
    return TryParseInt(field, number) ? number - 1 : -1;
}

// A field that parses as an int is rewritten by std::to_string; any other field is kept as
// written.
std::string NumberText(std::string_view field) {
    int number = 0;
    return TryParseInt(field, number) ? std::to_string(number) : std::string(field);
}

// Emits the line as a sequence of Text and Title calls to pieces, so each sink decides how a title
// is written from its index. leaveOutEmpty drops the volume part when the first field is empty.
void ComposeResultLine(CollectionId collection, std::string_view record, ResultLinePieces& pieces,
                       bool leaveOutEmpty) {
    if (!IsCollection(collection))
        return;
    const RecordFields f = SplitRecordFields(collection, record);
    // Each piece goes to pieces.Text in list order; empty fields are passed on as empty texts.
    const auto write = [&pieces](std::initializer_list<std::string_view> texts) {
        for (std::string_view text : texts)
            pieces.Text(text);
    };
    switch (collection) {
    case ShahiBukhari:
        if (!(leaveOutEmpty && f[0].empty())) // an imported collection has no volume
            write({"Volumn ", f[0], ". "});
        write({"Book "});
        pieces.Title(TitleIndexOf(f[1]));
        // write returns void, so returning its call simply ends the case.
        return write({". Hadith ", f[2], "."});
    case ShamaailTirmidhi:
        write({"Chapter "});
        pieces.Title(TitleIndexOf(f[0]));
        return write({". Hadith ", f[2], " (", f[1], ")."});
    case FiqhUsSunnah:
        write({"Volumn ", f[0], ". Book "});
        pieces.Title(TitleIndexOf(f[1]));
        return write({". Fiqh ", f[2], "."});
    default: // Shahi Muslim, Maliks Muwatta, Abu Dawud, Extras
        write({"Book "});
        pieces.Title(TitleIndexOf(f[0]));
        return write({". Hadith ", f[2], "."});
    }
}

std::string ResultLine(const BookList& books, std::string_view record) {
    // This sink appends texts and titles to Line, shortening each title to the collection's
    // results-list width.
    class LineText final : public ResultLinePieces {
    public:
        explicit LineText(const BookList& books)
            : Books(books), Width(FindCollection(books.Collection())->ResultsListTitleWidth) {}
        void Text(std::string_view text) override { Line.append(text); }
        void Title(int index) override { Line.append(Books.ShortTitle(index, Width)); }

        const BookList& Books;
        const int Width;
        std::string Line;
    };
    // The check comes before LineText is built, because its constructor dereferences
    // FindCollection.
    if (!IsCollection(books.Collection()))
        return {};
    LineText line(books);
    // Own collections pass true here, so an empty volume is left out of the line.
    ComposeResultLine(books.Collection(), record, line, books.IsOwn());
    return line.Line;
}

std::optional<ResultGotoTarget> ResultGoto(const BookList& books, std::string_view record) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return std::nullopt;
    const std::vector<std::string> f = SplitRecord(collection, record);
    ResultGotoTarget target;
    // KeyUnitField is a one-based field number; subtracting one gives the index into f. A book
    // field that fails to parse makes the whole target empty.
    const auto bookField = static_cast<std::size_t>(FindCollection(collection)->KeyUnitField - 1);
    if (!TryParseInt(f[bookField], target.Book))
        return std::nullopt;
    target.FindText = RecordHeading(collection, SplitRecordFields(collection, record), books.IsOwn());
    return target;
}

// Builds the subject and body of a mail, separated by '|': the heading goes in the subject and the
// narrator and text go after it.
std::string ResultMailText(const BookList& books, std::string_view record) {
    const CollectionId collection = books.Collection();
    if (!IsCollection(collection))
        return {};
    const std::vector<std::string> f = SplitRecord(collection, record);
    const CollectionInfo& info = *FindCollection(collection);
    // The subject prefix ends in the unit word of the heading line ("...|Vol ", "...|Book ").
    const std::string prefix(info.SubjectPrefix);
    auto title = [&](const std::string& field) { return books.Title(TitleIndexOf(field)); };
    // An imported collection has no volume and may have no narrator: their parts go.
    const bool imported = books.IsOwn();
    auto narrated = [&](const std::string& narrator, const std::string& text) {
        // The narrator part is dropped only when the collection is imported and has no narrator.
        return imported && narrator.empty() ? text : "Narrated By " + narrator + " : " + text;
    };
    switch (collection) {
    case ShahiBukhari:
        // Without a volume, the prefix's unit word cannot be used, so only the part of the prefix
        // that ExtractField returns as field 1 is kept, followed by "|Book ".
        if (imported && f[0].empty())
            return std::string(ExtractField(prefix, '|', 1)) + "|Book " + title(f[1]) + ". Hadith " + f[2] +
                   ".|" + narrated(f[3], f[4]);
        return prefix + NumberText(f[0]) + ", Book " + title(f[1]) + ". Hadith " + f[2] + ".|Narrated By " +
               f[3] + " : " + f[4];
    case ShahiMuslim:
    case MaliksMuwatta:
        return prefix + title(f[0]) + ". Hadith " + f[2] + ".|" + f[3];
    case AbuDawud:
        return prefix + title(f[0]) + ". Hadith " + f[2] + ".|" + narrated(f[3], f[4]);
    case ShamaailTirmidhi:
        return prefix + title(f[0]) + ". Hadith " + f[2] + " (" + f[1] + ").|" + f[3];
    case FiqhUsSunnah:
        return prefix + NumberText(f[0]) + ", Book " + title(f[1]) + ". Fiqh " + f[2] + ".|" + f[4];
    default: { // Extras: supplications go under the subject of the other collections
        const std::string heading = title(f[0]) + ". Hadith " + f[2] + ".|";
        // "AS" records get a subject built from the collection's PlainName instead of the prefix;
        // "A" and every other code keep the prefix and differ only in the narrator wording.
        if (f[1] == "AS")
            return "Hadith from " + std::string(info.PlainName) + ".|Book " + heading + f[4];
        if (f[1] == "A")
            return prefix + heading + "The Authority Of " + f[3] + " : " + f[4];
        return prefix + heading + "Narrated By " + f[3] + " : " + f[4];
    }
    }
}

std::string CollectionLinePrefix(CollectionId collection) {
    const CollectionInfo* info = FindCollection(collection);
    // An unknown collection gives an empty prefix rather than a label.
    return info ? std::string(info->PlainName) + ": " : std::string();
}

} // namespace mirtovan
