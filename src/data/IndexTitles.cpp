// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IndexTitles.h"

#include "data/TextRoutines.h"

namespace mirtovan {
namespace {

// Two names are the same text (SameText) exactly when their lower-case forms are equal.
std::string LowerName(std::string_view name) {
    // Lowers byte by byte through LowerChar, the same folding for stored names and looked-up
    // names.
    std::string lower(name);
    for (char& c : lower)
        c = LowerChar(c);
    return lower;
}

} // namespace

IndexPage::IndexPage(LineList lines) : LineValues(std::move(lines)) {
    FirstLineByName.reserve(LineValues.size());
    for (std::size_t i = 0; i < LineValues.size(); ++i) {
        const std::size_t equals = LineValues[i].find('=');
        // Only lines holding "=" are indexed, the name being all before the first "=", blanks
        // included and possibly empty; try_emplace keeps the first line for a repeated name, so a
        // later "Salat=..." never shadows an earlier "salat=...".
        if (equals != std::string::npos)
            FirstLineByName.try_emplace(LowerName(std::string_view(LineValues[i]).substr(0, equals)), i);
    }
}

void IndexPage::Clear() {
    // Both are emptied together, so the map never holds an index into lines that are gone.
    LineValues.clear();
    FirstLineByName.clear();
}

const std::string* IndexPage::NamedLine(std::string_view nameField) const {
    // The stored index stays valid because the lines change only through Clear, which empties the
    // map as well.
    const auto found = FirstLineByName.find(LowerName(nameField));
    return found == FirstLineByName.end() ? nullptr : &LineValues[found->second];
}

const std::string* NumberedIndexLine(const IndexPage& index, std::string_view numberField) {
    const LineList& lines = index.Lines();
    int k = 0;
    if (!TryParseInt(numberField, k) || k < 1 || static_cast<std::size_t>(k) > lines.size())
        return nullptr;
    return &lines[static_cast<std::size_t>(k - 1)];
}

std::string_view NamedIndexTitleView(const IndexPage& index, std::string_view nameField) {
    const std::string* line = index.NamedLine(nameField);
    // A line found by name always holds "=", so the find succeeds and only the first "=" is
    // skipped: "Salat=Prayer=Times" gives "Prayer=Times".
    return line ? std::string_view(*line).substr(line->find('=') + 1) : std::string_view();
}

std::optional<std::string> NumberedIndexTitle(const IndexPage& index, std::string_view numberField) {
    const std::string* line = NumberedIndexLine(index, numberField);
    return line ? std::optional<std::string>(*line) : std::nullopt;
}

std::string NamedIndexTitle(const IndexPage& index, std::string_view nameField) {
    return std::string(NamedIndexTitleView(index, nameField));
}

std::optional<std::string> IndexTitle(CollectionId id, const IndexPage& index, std::string_view keyField) {
    const CollectionInfo* info = FindCollection(id);
    // An id with no catalogue row counts as having no index pages; a named lookup that matches
    // nothing still returns an empty title, not nullopt.
    switch (info ? info->IndexKind : IndexPageKind::None) {
    case IndexPageKind::PerBookLines:
    case IndexPageKind::OneLines:
        return NumberedIndexTitle(index, keyField);
    case IndexPageKind::OneNamed:
        return NamedIndexTitle(index, keyField);
    case IndexPageKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace mirtovan
