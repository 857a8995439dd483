// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the multi-purpose dialog shows and accepts in each of its modes, as data and pure functions the
// dialog reads: captions, prompts, visible controls, maximum lengths, the About box's labels and the two key
// filters. Text is Windows-1252 bytes.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirtovan {

// Single bits of one byte; 0 until the dialog's mode is set.
enum TCommonDlgMode : std::uint8_t {
    dmNone = 0,
    dmAbout = 1,
    dmSelectDatabase = 4,
    dmGotoHadith = 8,
    dmTextMarker = 16,
    dmEmailHadith = 32,
    dmAddBookmark = 64,
    dmDeleteBookmark = 128,
};

// The dialog as laid out, before a mode is set.
inline constexpr std::string_view CommonDlgInitialCaption = "Goto Chapter/Verse";
inline constexpr std::string_view CommonDlgInitialMessage = "&Available Hadith Databases :";
inline constexpr int CommonDlgInitialMaxLength = 30;
inline constexpr std::string_view OkCaption = "&OK";
inline constexpr std::string_view CancelCaption = "&Cancel";

// The About box's labels beside the logo.
inline constexpr std::string_view AboutProductText = ApplicationTitle;
inline constexpr std::string_view AboutVersionText = "Version 1.1  (Build 1.78)";
inline constexpr std::string_view AboutCopyrightText =
    "Copyright \xA9 Velkarin Solutions. All rights reserved.";
// The About box's line under the copyright: the licence the program is given under.
inline constexpr std::string_view AboutLicenceText = "Free software under GPL-3.0-or-later, without any warranty.";

// How one mode sets up the dialog. The bevel shows in every mode.
struct CommonDlgModeLayout {
    TCommonDlgMode Mode;
    std::string_view Caption;
    bool MessageVisible;
    std::string_view Message; // empty: the label keeps its text (the reference modes' prompt comes later)
    bool EditBoxVisible;
    int EditMaxLength; // 0: the edit box keeps its maximum length
    bool ComboBoxVisible;
    bool AboutLabelsVisible; // logo, product, version and copyright
    bool OkVisible;
    std::string_view CloseCaption;
    bool CloseFocused;
};

// The layout of a mode; nullptr for a value that is no mode.
const CommonDlgModeLayout* FindModeLayout(TCommonDlgMode mode);

// Goto Hadith, Email Hadith and Add Bookmark: the modes that read a reference and look it up.
constexpr bool IsReferenceMode(TCommonDlgMode mode) {
    return mode == dmGotoHadith || mode == dmEmailHadith || mode == dmAddBookmark;
}

// The reference modes' prompt for a collection ("&Book/Hadith Number. eg. 3:77"); empty outside 1..7, where
// the prompt keeps its layout text. A collection that carries its own example (an imported one) names that
// hadith instead.
std::string ReferencePrompt(const BookList& books);

// The line a refused reference shows in place of the prompt: "There is no hadith 3:999 in Shahi Bukhari."
// (the reference as typed, trimmed).
std::string NoSuchHadithLine(CollectionId collection, std::string_view typed);

// What a typed character does: inserted into the control, swallowed, or running OK or Cancel.
enum class KeyAction { Insert, Swallow, Ok, Cancel };

inline constexpr char EnterKey = '\r';
inline constexpr char EscapeKey = '\x1B';
inline constexpr char BackspaceKey = '\b';

// True when a reference typed so far holds a separator (a blank, comma or colon): the dialog's
// SeparatorTyped for the next key.
bool HoldsSeparator(std::string_view text);

// The edit box's key filter. text is the edit box's text before the key. The marker mode swallows the
// characters that would break the page's markup; the reference modes let through only backspace, blank,
// ',', '.', ':', digits and letters, and at most one separator; Enter with only blanks typed is swallowed.
KeyAction EditBoxKeyPress(TCommonDlgMode mode, std::string_view text, char key);

// The combo box's key filter: Enter is OK and Esc Cancel in the two list modes; everything else goes to the
// list.
KeyAction ComboBoxKeyPress(TCommonDlgMode mode, char key);

} // namespace mirtovan
