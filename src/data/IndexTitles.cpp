#include "data/IndexTitles.h"

#include "data/TextRoutines.h"

namespace mirtovan {

std::optional<std::string> NumberedIndexTitle(const LineList& indexLines, std::string_view numberField) {
    int k = 0;
    if (!TryParseInt(numberField, k) || k < 1 || static_cast<std::size_t>(k) > indexLines.size())
        return std::nullopt;
    return indexLines[static_cast<std::size_t>(k - 1)];
}

std::string NamedIndexTitle(const LineList& indexLines, std::string_view nameField) {
    for (const std::string& line : indexLines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && SameText(std::string_view(line).substr(0, equals), nameField))
            return line.substr(equals + 1);
    }
    return {};
}

std::optional<std::string> IndexTitle(CollectionId id, const LineList& indexLines,
                                      std::string_view keyField) {
    const CollectionInfo* info = FindCollection(id);
    switch (info ? info->IndexKind : IndexPageKind::None) {
    case IndexPageKind::PerBookLines:
    case IndexPageKind::OneLines:
        return NumberedIndexTitle(indexLines, keyField);
    case IndexPageKind::OneNamed:
        return NamedIndexTitle(indexLines, keyField);
    case IndexPageKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace mirtovan
