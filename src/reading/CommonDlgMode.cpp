// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/CommonDlgMode.h"

#include "data/TextRoutines.h"

#include <array>

namespace mirtovan {
namespace {

// One row per dialog mode. FindModeLayout searches it by Mode, so a mode without a row has no
// layout.
constexpr std::array<CommonDlgModeLayout, 7> Layouts{{
    {dmAbout, "About", false, "", false, 0, false, true, false, OkCaption, true},
    {dmSelectDatabase, "Select Database", true, "&Available Databases", false, 0, true, false, true,
     CancelCaption, false},
    {dmGotoHadith, "Goto Hadith", true, "", true, 12, false, false, true, CancelCaption, false},
    {dmTextMarker, "Text Marker", true, "&Enter Text.", true, 25, false, false, true, CancelCaption, false},
    {dmEmailHadith, "Email Hadith", true, "", true, 12, false, false, true, CancelCaption, false},
    {dmAddBookmark, "Add Bookmark", true, "", true, 12, false, false, true, CancelCaption, false},
    {dmDeleteBookmark, "Delete Bookmark", true, "&Select Bookmark", false, 0, true, false, true,
     CancelCaption, false},
}};

// Indexed by CollectionId; the example is a hadith of the collection's last books.
constexpr std::array<std::string_view, 8> Prompts{
    "",
    "&Book/Hadith Number. eg. 3:77",
    "&Book/Hadith Number. eg. 42:7088",
    "&Book/Hadith Number. eg. 52:6",
    "&Book/Hadith Number. eg. 36:5106",
    "&Chapter/Hadith Number. eg. 12:95",
    "&Book/Hadith Number. eg. 75:5.066",
    "&Book/Hadith Number. eg. 3:116",
};

// These characters separate the book from the hadith number, and a reference may hold only one of
// them.
bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == ':';
}

// Backspace passes so that editing still works; any other punctuation than the separators and "."
// is refused.
bool PassesReferenceFilter(char c) {
    return c == BackspaceKey || IsSeparator(c) || c == '.' || (c >= '0' && c <= '9') ||
           (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters that would end an attribute or a tag, or a record field, of the page the marker is put into.
bool SwallowedByMarker(char c) {
    return std::string_view("\"*,<>[]{|}").find(c) != std::string_view::npos;
}

} // namespace

const CommonDlgModeLayout* FindModeLayout(TCommonDlgMode mode) {
    for (const CommonDlgModeLayout& layout : Layouts)
        if (layout.Mode == mode)
            return &layout;
    return nullptr;
}

std::string ReferencePrompt(const BookList& books) {
    const CollectionId collection = books.Collection();
    // A value that is not a collection returns before Prompts is indexed.
    if (!IsCollection(collection))
        return {};
    const std::string_view prompt = Prompts[static_cast<std::size_t>(collection)];
    if (books.GotoExample().empty())
        return std::string(prompt);
    constexpr std::string_view Example = "eg. ";
    // The text up to and including "eg. " is kept and the example follows it. For example, the
    // example "5:12" gives "&Book/Hadith Number. eg. 5:12".
    return std::string(prompt.substr(0, prompt.find(Example) + Example.size())) + books.GotoExample();
}

std::string NoSuchHadithLine(CollectionId collection, std::string_view typed) {
    const CollectionInfo* info = FindCollection(collection);
    // An unknown collection leaves the name empty; the typed text is trimmed.
    return "There is no hadith " + Trim(typed) + " in " +
           std::string(info ? info->PlainName : std::string_view()) + ".";
}

bool HoldsSeparator(std::string_view text) {
    for (char c : text)
        if (IsSeparator(c))
            return true;
    return false;
}

KeyAction EditBoxKeyPress(TCommonDlgMode mode, std::string_view text, char key) {
    // In text-marker mode, Enter confirms even when the text is empty, unlike the reference modes.
    if (mode == dmTextMarker) {
        if (SwallowedByMarker(key))
            return KeyAction::Swallow;
        if (key == EnterKey)
            return KeyAction::Ok;
        return key == EscapeKey ? KeyAction::Cancel : KeyAction::Insert;
    }
    if (!IsReferenceMode(mode))
        return KeyAction::Insert;
    // Enter on blank text is swallowed, so the dialog cannot confirm an empty reference.
    if (key == EnterKey)
        return TrimBlanks(text).empty() ? KeyAction::Swallow : KeyAction::Ok;
    if (key == EscapeKey)
        return KeyAction::Cancel;
    // A second separator is refused: after "3:", typing a space or a comma is swallowed.
    if (!PassesReferenceFilter(key) || (IsSeparator(key) && HoldsSeparator(text)))
        return KeyAction::Swallow;
    return KeyAction::Insert;
}

KeyAction ComboBoxKeyPress(TCommonDlgMode mode, char key) {
    // Only the two list modes react to Enter and Escape; every key is inserted in other modes.
    if (mode != dmSelectDatabase && mode != dmDeleteBookmark)
        return KeyAction::Insert;
    if (key == EnterKey)
        return KeyAction::Ok;
    return key == EscapeKey ? KeyAction::Cancel : KeyAction::Insert;
}

} // namespace mirtovan
