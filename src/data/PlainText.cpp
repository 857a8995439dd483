// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PlainText.h"

#include "data/TextRoutines.h"

#include <array>

namespace mirtovan {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view ParagraphBreak = "\r\n\r\n";

struct Replacement {
    std::string_view Pattern;
    std::string_view Text;
    bool OnlyWithMarker;
};

// Applied before the lists are laid out, in this order.
constexpr std::array<Replacement, 3> BreakSteps{{
    {"<p>", ParagraphBreak, false},
    {"</p>", ParagraphBreak, false},
    {"<br>", LineBreak, false},
}};

// Applied after the lists, in this order: the marker's "</b></font>" must go before the general "</font>".
constexpr std::array<Replacement, 6> DroppedTagSteps{{
    {"<u>", "", false},
    {"</u>", "", false},
    {MarkerHighlightStart, "", true},
    {MarkerHighlightEnd, "", true},
    {GrayFontStart, "", false},
    {FontEnd, "", false},
}};

template <std::size_t N>
std::string Replaced(std::string text, const std::array<Replacement, N>& steps, bool hasMarker) {
    for (const Replacement& step : steps)
        if (hasMarker || !step.OnlyWithMarker)
            text = ReplaceAllNoCase(text, step.Pattern, step.Text);
    return text;
}

enum class ListTagKind { None, ListStart, ListEnd, ItemStart, ItemEnd };

struct ListTag {
    ListTagKind Kind = ListTagKind::None;
    std::size_t Length = 0;
};

bool IsTagSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The list tag (<ul>, <ol>, <li> or its end, any case, attributes allowed) that begins at text[at], a "<";
// None for every other tag and for a tag that is never closed.
ListTag ListTagAt(std::string_view text, std::size_t at) {
    std::size_t name = at + 1;
    const bool closing = name < text.size() && text[name] == '/';
    if (closing)
        ++name;
    if (name + 2 >= text.size())
        return {};
    const char after = text[name + 2];
    if (after != '>' && !IsTagSpace(after))
        return {};
    const std::size_t end = text.find('>', name + 2);
    if (end == std::string_view::npos)
        return {};
    const std::string_view tagName = text.substr(name, 2);
    ListTagKind kind = ListTagKind::None;
    if (SameText(tagName, "ul") || SameText(tagName, "ol"))
        kind = closing ? ListTagKind::ListEnd : ListTagKind::ListStart;
    else if (SameText(tagName, "li"))
        kind = closing ? ListTagKind::ItemEnd : ListTagKind::ItemStart;
    return {kind, end + 1 - at};
}

// Lays out the lists: every item that holds anything begins on a line of its own, and a blank line follows
// the outermost list. The list tags themselves vanish.
class ListLayout {
public:
    std::string operator()(std::string_view text) {
        std::size_t from = 0;
        for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', from)) {
            const ListTag tag = ListTagAt(text, at);
            if (tag.Kind == ListTagKind::None) {
                Append(text.substr(from, at + 1 - from));
                from = at + 1;
                continue;
            }
            Append(text.substr(from, at - from));
            from = at + tag.Length;
            Take(tag.Kind);
        }
        Append(text.substr(from));
        return std::move(Text);
    }

private:
    std::string Text;
    int Depth = 0;
    bool ItemOpened = false; // an item has begun and nothing of it is written yet

    void Append(std::string_view piece) {
        if (piece.empty())
            return;
        if (ItemOpened)
            Text += LineBreak;
        ItemOpened = false;
        Text += piece;
    }

    void Take(ListTagKind kind) {
        switch (kind) {
        case ListTagKind::ListStart:
            ++Depth;
            break;
        case ListTagKind::ItemStart:
            ItemOpened = true;
            break;
        case ListTagKind::ListEnd:
            // A nested list's end leaves the next item of the outer list to start the line.
            Depth = Depth > 0 ? Depth - 1 : 0;
            ItemOpened = false;
            if (Depth == 0)
                Text += ParagraphBreak;
            break;
        default:
            break;
        }
    }
};

} // namespace

std::string HtmlToPlainText(std::string_view html, std::string_view marker) {
    const bool hasMarker = !Trim(marker).empty();
    std::string text = Replaced(std::string(html), BreakSteps, hasMarker);
    if (text.find('<') != std::string::npos)
        text = ListLayout()(text);
    return Replaced(std::move(text), DroppedTagSteps, hasMarker);
}

std::string WithoutTags(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', from)) {
        const std::size_t end = text.find('>', at);
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        const bool isTag =
            end != std::string_view::npos &&
            ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '/' || next == '!');
        result.append(text.substr(from, at - from));
        if (!isTag)
            result += '<';
        from = isTag ? end + 1 : at + 1;
    }
    result.append(text.substr(from));
    return result;
}

std::string RepeatChar(int count, char c) {
    if (count < 0)
        return {};
    return std::string(static_cast<std::size_t>(count) + 1, c);
}

} // namespace mirtovan
