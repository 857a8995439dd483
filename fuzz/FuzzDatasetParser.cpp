// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the importer's dataset parser are refused with a DatasetError or read
// as a collection whose every hadith lies in one of its books, with a number used once, and whose texts are
// in the stored form: no control character, no "<" or ">" but a text's "<br>", no "|" in a one-line field.
// Each hadith then makes a record of every layout whose key fields hold its book and number.

#include "Dataset.h"
#include "ImportedRecord.h"
#include "data/CollectionCatalogue.h"
#include "data/RecordLayout.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace mirtovan;

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// A text field may part its paragraphs with "<br>", which is the only markup of its own.
void CheckStored(std::string_view text, bool oneLine) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!oneLine && text.substr(i, 4) == "<br>") {
            i += 3;
            continue;
        }
        const char c = text[i];
        Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        Check(c != '<' && c != '>');
        Check(!oneLine || c != '|');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    Dataset dataset;
    try {
        dataset = ParseDataset(json);
    } catch (const DatasetError&) {
        return 0;
    }
    Check(!dataset.Books.empty() && dataset.Books.size() <= 999 && !dataset.Hadiths.empty());
    for (const DatasetBook& book : dataset.Books) {
        CheckStored(book.Title, true);
        CheckStored(book.ArabicTitle, true);
    }
    std::set<int> numbers;
    for (const DatasetHadith& hadith : dataset.Hadiths) {
        Check(hadith.Book >= 1 && static_cast<std::size_t>(hadith.Book) <= dataset.Books.size());
        Check(numbers.insert(hadith.Number).second);
        Check(!hadith.Text.empty() || !hadith.Arabic.empty());
        CheckStored(hadith.Narrator, true);
        CheckStored(hadith.Text, false);
        CheckStored(hadith.Arabic, false);
        for (CollectionId layout : {ShahiBukhari, ShahiMuslim, MaliksMuwatta, AbuDawud, ShamaailTirmidhi}) {
            // No "|" of a text moves the fields that Goto reads.
            const std::vector<std::string> fields = SplitRecord(layout, ImportedRecord(layout, hadith, 1));
            Check(std::stoi(fields[static_cast<std::size_t>(FindCollection(layout)->KeyUnitField - 1)]) ==
                  hadith.Book);
            Check(std::stoi(fields[static_cast<std::size_t>(FindCollection(layout)->KeyNumberField - 1)]) ==
                  hadith.Number);
        }
    }
    return 0;
}
