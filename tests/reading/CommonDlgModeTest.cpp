// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/CommonDlgMode.h"

#include <gtest/gtest.h>

#include <string>

using namespace mirtovan;

// The table marks a hidden message with "-" and a hidden edit box with -1. The loop therefore
// compares the text and the maximum length only when those controls are visible.
TEST(CommonDlgMode, LayoutOfEveryMode) {
    struct Case {
        TCommonDlgMode mode;
        const char* caption;
        const char* message; // "-" hidden
        int editMaxLength;   // -1 edit box hidden
        bool comboBox;
    } cases[] = {
        {dmAbout, "About", "-", -1, false},
        {dmSelectDatabase, "Select Database", "&Available Databases", -1, true},
        {dmGotoHadith, "Goto Hadith", "", 12, false},
        {dmTextMarker, "Text Marker", "&Enter Text.", 25, false},
        {dmEmailHadith, "Email Hadith", "", 12, false},
        {dmAddBookmark, "Add Bookmark", "", 12, false},
        {dmDeleteBookmark, "Delete Bookmark", "&Select Bookmark", -1, true},
    };
    for (const auto& c : cases) {
        const CommonDlgModeLayout* layout = FindModeLayout(c.mode);
        ASSERT_NE(layout, nullptr) << c.caption;
        EXPECT_EQ(layout->Caption, c.caption);
        EXPECT_EQ(layout->MessageVisible ? std::string(layout->Message) : "-", c.message) << c.caption;
        EXPECT_EQ(layout->EditBoxVisible ? layout->EditMaxLength : -1, c.editMaxLength) << c.caption;
        EXPECT_EQ(layout->ComboBoxVisible, c.comboBox) << c.caption;
        // The about labels, the OK button, the close caption and the close focus differ only for
        // dmAbout, so they are checked against the mode instead of the table.
        const bool about = c.mode == dmAbout;
        EXPECT_EQ(layout->AboutLabelsVisible, about) << c.caption;
        EXPECT_EQ(layout->OkVisible, !about) << c.caption;
        EXPECT_EQ(layout->CloseCaption, about ? "&OK" : "&Cancel") << c.caption;
        EXPECT_EQ(layout->CloseFocused, about) << c.caption;
        // The reference modes are exactly those with an edit box apart from dmTextMarker: goto,
        // email and add bookmark.
        EXPECT_EQ(IsReferenceMode(c.mode), layout->EditBoxVisible && c.mode != dmTextMarker) << c.caption;
    }
    // dmNone and the value 2, which no mode uses, have no layout, and the lookup returns nullptr
    // instead.
    EXPECT_EQ(FindModeLayout(dmNone), nullptr);
    EXPECT_EQ(FindModeLayout(static_cast<TCommonDlgMode>(2)), nullptr);
    EXPECT_EQ(AboutVersionText, "Version 1.1  (Build 1.78)");
}

TEST(CommonDlgMode, ReferencePromptsByCollection) {
    const char* prompts[] = {
        "",
        "&Book/Hadith Number. eg. 3:77",
        "&Book/Hadith Number. eg. 42:7088",
        "&Book/Hadith Number. eg. 52:6",
        "&Book/Hadith Number. eg. 36:5106",
        "&Chapter/Hadith Number. eg. 12:95",
        "&Book/Hadith Number. eg. 75:5.066",
        "&Book/Hadith Number. eg. 3:116",
    };
    // The prompts array is indexed by CollectionId, so this loop relies on the ids running
    // consecutively from NoCollectionId to LastCollectionId, eight in all.
    for (CollectionId id = NoCollectionId; id <= LastCollectionId; ++id)
        EXPECT_EQ(ReferencePrompt(id), prompts[id]);
    // Ids outside that range, above or below, get an empty prompt just as NoCollectionId does.
    EXPECT_EQ(ReferencePrompt(8), "");
    EXPECT_EQ(ReferencePrompt(-1), "");
}

// Only one separator is allowed. ':', ',' or ' ' is inserted only while the text holds none of
// them, so "3:" refuses a second separator of any kind. Letters, digits, '.' and backspace go
// through. Other punctuation, control keys and high bytes are swallowed. Enter gives Ok only when
// the text is not blank, and Escape always cancels.
TEST(CommonDlgMode, EditBoxKeyPressInTheReferenceModes) {
    struct Case {
        const char* text;
        char key;
        KeyAction action;
    } cases[] = {
        {"3", ':', KeyAction::Insert},        {"3", ',', KeyAction::Insert},
        {"3", ' ', KeyAction::Insert},        {"3:", ' ', KeyAction::Swallow}, // one separator at most
        {"3:", ',', KeyAction::Swallow},      {"3 ", ':', KeyAction::Swallow},
        {"3,", ':', KeyAction::Swallow},      {"3:", '7', KeyAction::Insert},
        {"3:", 'a', KeyAction::Insert},       {"3:", 'Z', KeyAction::Insert},
        {"3:", '.', KeyAction::Insert},       {"3:", BackspaceKey, KeyAction::Insert},
        {"3", '-', KeyAction::Swallow},       {"3", '/', KeyAction::Swallow},
        {"3", '\x16', KeyAction::Swallow}, // Ctrl+V: no pasting around the filter
        {"3", '\x03', KeyAction::Swallow},    {"3", '\t', KeyAction::Swallow},
        {"3", '\xE9', KeyAction::Swallow},    {"3:77", EnterKey, KeyAction::Ok},
        {"  ", EnterKey, KeyAction::Swallow}, {"", EnterKey, KeyAction::Swallow},
        {"", EscapeKey, KeyAction::Cancel},   {"3:77", EscapeKey, KeyAction::Cancel},
    };
    // The three reference modes share the same filter, so every case is run in each of them.
    for (const TCommonDlgMode mode : {dmGotoHadith, dmEmailHadith, dmAddBookmark})
        for (const auto& c : cases)
            EXPECT_EQ(EditBoxKeyPress(mode, c.text, c.key), c.action)
                << "mode " << int(mode) << " text \"" << c.text << "\" key " << int(c.key);
}

TEST(CommonDlgMode, EditBoxKeyPressInTheMarkerMode) {
    // The marker filter works the other way round: it swallows only these listed characters and
    // inserts everything else, including control keys and high bytes.
    for (const char key : std::string("\"*,<>[]{|}"))
        EXPECT_EQ(EditBoxKeyPress(dmTextMarker, "ab", key), KeyAction::Swallow) << key;
    for (const char key : std::string("aZ9 -/:.'\x16\x03\b\t\xE9"))
        EXPECT_EQ(EditBoxKeyPress(dmTextMarker, "ab", key), KeyAction::Insert) << int(key);
    // Unlike the reference modes, Enter is accepted here even when the text is empty.
    EXPECT_EQ(EditBoxKeyPress(dmTextMarker, "", EnterKey), KeyAction::Ok); // an empty marker switches it off
    EXPECT_EQ(EditBoxKeyPress(dmTextMarker, "ab", EscapeKey), KeyAction::Cancel);
}

TEST(CommonDlgMode, ComboBoxKeyPressInTheListModes) {
    for (const TCommonDlgMode mode : {dmSelectDatabase, dmDeleteBookmark}) {
        EXPECT_EQ(ComboBoxKeyPress(mode, EnterKey), KeyAction::Ok);
        EXPECT_EQ(ComboBoxKeyPress(mode, EscapeKey), KeyAction::Cancel);
        EXPECT_EQ(ComboBoxKeyPress(mode, 'S'), KeyAction::Insert);
    }
    // Outside its own modes each handler returns Insert and leaves the key alone. This covers
    // Enter in the combo box in goto mode and Enter in the edit box in database mode.
    EXPECT_EQ(ComboBoxKeyPress(dmGotoHadith, EnterKey), KeyAction::Insert);
    EXPECT_EQ(EditBoxKeyPress(dmSelectDatabase, "", EnterKey), KeyAction::Insert);
}
