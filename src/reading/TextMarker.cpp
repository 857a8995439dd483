// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/TextMarker.h"

#include "data/TextRoutines.h"
#include "platform/CodePage.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <utility>

namespace mirtovan {
namespace {

// A character in upper case: by the code page's rule (StoredMarker) where Windows-1252 has it, else by the C
// library's Unicode case table; as it is where neither has an upper case.
char32_t UpperCharacter(char32_t c) {
    if (const std::optional<char> byte = Windows1252Byte(c))
        return Windows1252Char(static_cast<unsigned char>(UpperChar(*byte)));
    // The locale is made on the first call and kept. When newlocale fails, every character outside
    // Windows-1252 stays as it is.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return unicode ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicode)) : c;
}

// A marker that Windows-1252 cannot hold, trimmed of blanks and in upper case (UTF-8).
std::string StoredWideMarker(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    std::string upper;
    for (std::size_t i = 0; i < trimmed.size();) {
        const std::optional<char32_t> c = NextUtf8Char(trimmed, i);
        // A byte that does not begin a valid UTF-8 character is copied unchanged and stepped over
        // by one, so malformed input is kept rather than dropped.
        if (c)
            AppendUtf8Char(upper, UpperCharacter(*c));
        else
            upper += trimmed[i++];
    }
    return upper;
}

} // namespace

bool IsExtrasRefusedMarker(std::string_view marker) {
    static constexpr std::array<std::string_view, 5> Refused{"FON", "FONT", "COL", "COLO", "COLOR"};
    return std::find(Refused.begin(), Refused.end(), marker) != Refused.end();
}

bool TextMarkerAccepted(CollectionId collection, std::string_view text) {
    // The stored form is checked, so " font " is refused like "FONT".
    if (collection == Extras)
        return !IsExtrasRefusedMarker(StoredMarker(text));
    // For example, " ab " trims to length 2 and is refused, while "abc" is accepted.
    const std::size_t length = TrimBlanks(text).size();
    return length == 0 || length > 2;
}

std::string StoredMarker(std::string_view text) {
    return UpperCase(TrimBlanks(text));
}

std::optional<std::string> ChangedMarker(std::string_view current, std::string_view dialogText,
                                         bool closedByOk) {
    if (!closedByOk)
        return std::nullopt;
    std::string marker = StoredMarker(dialogText);
    // The comparison is exact on the stored form: with current "ABC", a dialog text of " abc "
    // gives nullopt.
    if (marker == current)
        return std::nullopt;
    return marker;
}

bool ChangeMarker(ReadingState& state, std::string_view dialogText, bool closedByOk) {
    if (!closedByOk)
        return false;
    // When every character fits Windows-1252, the marker goes to MarkerText and any wide marker is
    // dropped.
    if (const std::optional<std::string> codePage = Utf8ToWindows1252(dialogText)) {
        std::optional<std::string> changed = ChangedMarker(state.MarkerText, *codePage, true);
        // A wide marker still counts as a change. For example, with WideMarker "Ū" and an empty
        // dialog text, ChangedMarker gives nullopt because MarkerText is already empty, yet the
        // wide marker is cleared and true is returned.
        if (!changed && state.WideMarker.empty())
            return false;
        if (changed)
            state.MarkerText = std::move(*changed);
        state.WideMarker.clear();
        return true;
    }
    // Any other text is stored as UTF-8 in WideMarker with MarkerText emptied, so only one field
    // holds the marker.
    std::string wide = StoredWideMarker(dialogText);
    if (wide == state.WideMarker)
        return false;
    state.WideMarker = std::move(wide);
    state.MarkerText.clear();
    return true;
}

std::string TypedMarker(const ReadingState& state) {
    // MarkerText is converted from Windows-1252 for display, while WideMarker is already UTF-8.
    return state.WideMarker.empty() ? Windows1252ToUtf8(state.MarkerText) : state.WideMarker;
}

std::string MarkerForBooks(const ReadingState& state) {
    return state.Books.IsOwn() ? TypedMarker(state) : state.MarkerText;
}

std::string MarkerForCollection(CollectionId collection, std::string_view marker) {
    if (collection == Extras && IsExtrasRefusedMarker(marker))
        return {};
    return std::string(marker);
}

} // namespace mirtovan
