// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-purpose dialog driven by real key events and clicks, looking references up in a plug-in database
// built in code.

#include "ui/commands/CommonDlg.h"

#include "platform/ResourceDllWriter.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"
#include "ui/widgets/GradBtn.h"
#include "ui/widgets/ModalDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace mirtovan;
using mirtovan::testing::MessageRecorder;
using mirtovan::testing::TemporaryDirectory;

namespace {

// findChild searches all descendants by name; throwing instead of returning null makes a renamed
// or missing control fail with its name rather than crash.
template <typename Widget> Widget& Child(TCommonDlg& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        throw std::runtime_error(std::string("no control ") + name);
    return *widget;
}

// The defaults give a dialog with no collection and a null database handle, which is enough for
// the modes that look nothing up.
std::unique_ptr<TCommonDlg> MakeDialog(TCommonDlgMode mode, CollectionId collection = NoCollectionId,
                                       ModuleHandle database = 0) {
    auto dialog = std::make_unique<TCommonDlg>();
    dialog->SetMode(mode);
    dialog->SetCollection(collection);
    dialog->SetDatabase(database);
    return dialog;
}

// A plug-in database holding one book page of several collections: the dialog looks keys up in it.
class CommonDlgLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // One HTML resource per book page, named after the collection and the book; records are
        // pipe-separated lines joined by CRLF, and the non-numeric hadith number abc tests
        // matching by text.
        Database = LoadedModule(
            Folder.Write("Plugin32.dll",
                         BuildResourceDll({
                             {"sb3", RT_HTML,
                              "01|003|076|Ali|First\r\n01|003|077|Umar|<p>Second</p>\r\n01|003|abc|Zaid|Odd"},
                             {"m42", RT_HTML, "042|12|7088|Muslim text"},
                             {"fs75", RT_HTML, "5|075|5.066|Title|Fiqh text"},
                             {"ex2", RT_HTML, "002|A|020|Ibn Abbas|Authority text"},
                         })));
        // A zero handle means loading failed, so none of the lookups could succeed.
        ASSERT_NE(Database.Handle(), 0u);
    }

    // Shows the dialog, types into its edit box and presses Enter there; true when the dialog closed.
    static bool TypeAndEnter(TCommonDlg& dialog, const char* typed) {
        // The dialog is shown first so the typed keys and the Enter reach the edit box.
        dialog.show();
        QTest::keyClicks(&dialog.EditBox(), QString::fromLatin1(typed));
        QTest::keyClick(&dialog.EditBox(), Qt::Key_Return);
        return !dialog.isVisible();
    }

    TemporaryDirectory Folder;
    // Members are destroyed in reverse order, so Database goes before the Folder that holds its
    // file.
    LoadedModule Database;
    // Collects the messages shown during a test, so a test can check that refusals show none.
    MessageRecorder Messages;
};

} // namespace

TEST(CommonDlg, LaidOutAsAFixedSmallDialogWithoutTitleBarButtons) {
    TCommonDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Goto Chapter/Verse");
    // A fixed 289 × 94 size: equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.size(), QSize(289, 94));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.font().family(), "Tahoma");
    EXPECT_EQ(dialog.font().pointSize(), 8);

    struct Control {
        const char* name;
        QPoint place;
        // A default QSize is -1 × -1, which isEmpty reports as empty, so such controls are checked
        // only for place and visibility.
        QSize size; // empty: sized to its text
        bool hidden;
    } controls[] = {
        {"LogoImage", {8, 7}, {46, 45}, true},  {"MessageLabel", {8, 8}, {}, false},
        {"Bevel", {8, 53}, {273, 2}, false},    {"ProductLabel", {64, 6}, {}, true},
        {"VersionLabel", {64, 22}, {}, true},   {"CopyrightLabel", {64, 38}, {}, true},
        {"LicenceLabel", {64, 54}, {}, true},
        {"EditBox", {8, 24}, {273, 21}, false}, {"ComboBox", {8, 24}, {273, 21}, true},
        {"OKBtn", {126, 63}, {75, 23}, false},  {"CloseBtn", {206, 63}, {75, 23}, false},
    };
    for (const Control& control : controls) {
        const QWidget& widget = Child<QWidget>(dialog, control.name);
        EXPECT_EQ(widget.pos(), control.place) << control.name;
        if (!control.size.isEmpty()) {
            EXPECT_EQ(widget.size(), control.size) << control.name;
        }
        EXPECT_EQ(widget.isHidden(), control.hidden) << control.name;
        // Every control must carry an accessible name, the hidden ones included.
        EXPECT_FALSE(widget.accessibleName().isEmpty()) << control.name;
    }
    EXPECT_EQ(Child<QLabel>(dialog, "MessageLabel").text(), "&Available Hadith Databases :");
    EXPECT_EQ(Child<QLabel>(dialog, "ProductLabel").text(), "Mirtovan");
    EXPECT_EQ(Child<QLabel>(dialog, "VersionLabel").text(), "Version 1.1  (Build 1.78)");
    EXPECT_EQ(Child<QLabel>(dialog, "CopyrightLabel").text(),
              QString::fromUtf8("Copyright \u00a9 Velkarin Solutions. All rights reserved."));
    EXPECT_EQ(Child<QLabel>(dialog, "LogoImage").pixmap().size(), QSize(46, 45));
    EXPECT_EQ(dialog.EditBox().objectName(), "EditBox");
    EXPECT_EQ(dialog.EditBox().maxLength(), 30);
    EXPECT_EQ(dialog.ComboBox().objectName(), "ComboBox");
    EXPECT_FALSE(dialog.ComboBox().isEditable());
    EXPECT_EQ(Child<TGradBtn>(dialog, "OKBtn").text(), "&OK");
    EXPECT_EQ(Child<TGradBtn>(dialog, "CloseBtn").text(), "&Cancel");

    dialog.show();
    const QRect screen = dialog.screen()->availableGeometry();
    // Centred on the available screen area, allowing 2 pixels of rounding.
    EXPECT_LE((dialog.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST(CommonDlg, EachModeShowsItsControlsAndCaptions) {
    struct Case {
        TCommonDlgMode mode;
        const char* caption;
        // The mode table: a null message or a zero maximum length means that control is hidden.
        const char* message; // nullptr: hidden
        int editMaxLength;   // 0: hidden
        bool combo;
        bool about;
        bool ok;
        const char* close;
    } cases[] = {
        {dmAbout, "About", nullptr, 0, false, true, false, "&OK"},
        {dmSelectDatabase, "Select Database", "&Available Databases", 0, true, false, true, "&Cancel"},
        {dmGotoHadith, "Goto Hadith", "&Available Hadith Databases :", 12, false, false, true, "&Cancel"},
        {dmTextMarker, "Text Marker", "&Enter Text.", 25, false, false, true, "&Cancel"},
        {dmEmailHadith, "Email Hadith", "&Available Hadith Databases :", 12, false, false, true, "&Cancel"},
        {dmAddBookmark, "Add Bookmark", "&Available Hadith Databases :", 12, false, false, true, "&Cancel"},
        {dmDeleteBookmark, "Delete Bookmark", "&Select Bookmark", 0, true, false, true, "&Cancel"},
    };
    for (const Case& c : cases) {
        TCommonDlg dialog;
        dialog.SetMode(c.mode);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(dialog.GetMode(), c.mode);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        const auto& message = Child<QLabel>(dialog, "MessageLabel");
        EXPECT_EQ(message.isHidden(), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(message.text(), c.message);
            // The label's buddy is the visible input, the combo box in the list modes and the edit
            // box otherwise, so the mnemonic moves the focus there.
            EXPECT_EQ(message.buddy(),
                      c.combo ? static_cast<QWidget*>(&dialog.ComboBox()) : &dialog.EditBox());
        }
        EXPECT_EQ(dialog.EditBox().isHidden(), c.editMaxLength == 0);
        if (c.editMaxLength) {
            EXPECT_EQ(dialog.EditBox().maxLength(), c.editMaxLength);
        }
        EXPECT_EQ(dialog.ComboBox().isHidden(), !c.combo);
        for (const char* name : {"LogoImage", "ProductLabel", "VersionLabel", "CopyrightLabel", "LicenceLabel"})
            EXPECT_EQ(Child<QLabel>(dialog, name).isHidden(), !c.about) << name;
        EXPECT_FALSE(Child<QFrame>(dialog, "Bevel").isHidden());
        EXPECT_EQ(Child<TGradBtn>(dialog, "OKBtn").isHidden(), !c.ok);
        EXPECT_EQ(Child<TGradBtn>(dialog, "CloseBtn").text(), c.close);
        // The Cancel or OK button's accessible name is its caption with the & removed.
        EXPECT_EQ(Child<TGradBtn>(dialog, "CloseBtn").accessibleName(), QString(c.close).remove('&'));
    }
}

TEST(CommonDlg, ReferenceModesPromptForTheCollectionAndOtherModesKeepTheirs) {
    // Indexed by CollectionId from NoCollectionId up to LastCollectionId: the first entry is the
    // general prompt, and each other entry gives an example reference.
    const char* prompts[] = {
        "&Available Hadith Databases :",     "&Book/Hadith Number. eg. 3:77",
        "&Book/Hadith Number. eg. 42:7088",  "&Book/Hadith Number. eg. 52:6",
        "&Book/Hadith Number. eg. 36:5106",  "&Chapter/Hadith Number. eg. 12:95",
        "&Book/Hadith Number. eg. 75:5.066", "&Book/Hadith Number. eg. 3:116",
    };
    for (TCommonDlgMode mode : {dmGotoHadith, dmEmailHadith, dmAddBookmark}) {
        for (CollectionId id = NoCollectionId; id <= LastCollectionId; ++id) {
            const auto dialog = MakeDialog(mode, id);
            EXPECT_EQ(Child<QLabel>(*dialog, "MessageLabel").text(), prompts[id]) << mode << " " << id;
            EXPECT_EQ(dialog->EditBox().accessibleName(), QString(prompts[id]).remove('&'));
        }
        // An id past the table, 8, falls back to the general prompt.
        EXPECT_EQ(Child<QLabel>(*MakeDialog(mode, 8), "MessageLabel").text(), prompts[0]);
    }
    // The marker mode keeps its own prompt whatever the collection.
    EXPECT_EQ(Child<QLabel>(*MakeDialog(dmTextMarker, ShahiBukhari), "MessageLabel").text(), "&Enter Text.");
}

// Each key is filtered as it is typed, and no typing closes the dialog.
TEST(CommonDlg, KeyFiltersAndMaximumLengthsOnTypedKeys) {
    struct Case {
        TCommonDlgMode mode;
        const char* typed;
        const char* kept;
    } cases[] = {
        {dmGotoHadith, "3:77", "3:77"},
        {dmGotoHadith, "3::77", "3:77"}, // one separator only
        {dmGotoHadith, "3: 7,7", "3:77"},
        {dmEmailHadith, "3 ,:77", "3 77"},
        {dmAddBookmark, "3-/7;\"'(x", "37x"}, // only digits, letters, blank , . :
        {dmGotoHadith, "75:5.066", "75:5.066"},
        {dmGotoHadith, "12345678901234567", "123456789012"},
        {dmTextMarker, "a<b>\"c*,[]{|}d e", "abcd e"},
        {dmTextMarker, "prayer: it's 100% (ok)!", "prayer: it's 100% (ok)!"},
        {dmTextMarker, "abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwxy"},
        {dmNone, "a<b>,:: 1234567890123456789012345678901234", "a<b>,:: 1234567890123456789012"},
    };
    for (const Case& c : cases) {
        const auto dialog = MakeDialog(c.mode);
        dialog->show();
        QTest::keyClicks(&dialog->EditBox(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->EditBox().text(), c.kept) << "mode " << c.mode << " typed " << c.typed;
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST(CommonDlg, EditingKeysAndTheClipboardInTheReferenceAndMarkerModes) {
    const auto reference = MakeDialog(dmGotoHadith, ShahiBukhari);
    reference->show();
    QLineEdit& referenceBox = reference->EditBox();
    QTest::keyClicks(&referenceBox, "3:7");
    QTest::keyClick(&referenceBox, Qt::Key_Backspace);
    // The second Backspace removed the colon, so the next blank is accepted as the one separator.
    QTest::keyClick(&referenceBox, Qt::Key_Backspace);
    EXPECT_EQ(referenceBox.text(), "3");
    QTest::keyClicks(&referenceBox, " 5"); // the separator went with the backspace
    QTest::keyClick(&referenceBox, Qt::Key_Home);
    // Home then Delete removes the book digit, which leaves a blank at the front.
    QTest::keyClick(&referenceBox, Qt::Key_Delete);
    EXPECT_EQ(referenceBox.text(), " 5");

    // The clipboard keys are control characters, which the reference modes swallow, pasted text included.
    QApplication::clipboard()->setText(QStringLiteral("3:77"));
    referenceBox.clear();
    // Ctrl+V reaches the box as a control character, which the reference filter drops, so nothing
    // is pasted.
    QTest::keyClick(&referenceBox, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(referenceBox.text(), "");
    // paste() bypasses the key filter but is still checked: 3:77 passes, while 3:7:7 has two
    // separators and is refused whole.
    referenceBox.paste(); // the context menu's Paste
    EXPECT_EQ(referenceBox.text(), "3:77");
    referenceBox.clear();
    QApplication::clipboard()->setText(QStringLiteral("3:7:7"));
    referenceBox.paste();
    EXPECT_EQ(referenceBox.text(), "");

    // The marker mode lets control characters through: Ctrl+V pastes, but not what could not be typed.
    const auto marker = MakeDialog(dmTextMarker, ShahiBukhari);
    marker->show();
    QApplication::clipboard()->setText(QStringLiteral("prayer"));
    QTest::keyClick(&marker->EditBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(marker->EditBox().text(), "prayer");
    QApplication::clipboard()->setText(QStringLiteral("<b>"));
    // Pasting <b> leaves the text as it was, so a paste with any character that cannot be typed is
    // refused whole rather than filtered.
    QTest::keyClick(&marker->EditBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(marker->EditBox().text(), "prayer");
}

TEST(CommonDlg, EnterOnBlanksIsSwallowedAndEscCancels) {
    for (TCommonDlgMode mode : {dmGotoHadith, dmEmailHadith, dmAddBookmark, dmTextMarker}) {
        const auto dialog = MakeDialog(mode, ShahiBukhari);
        dialog->show();
        // Typed text that Enter must refuse: a single blank in the reference modes, one character
        // in the marker mode.
        QTest::keyClicks(&dialog->EditBox(), mode == dmTextMarker ? "a" : " ");
        QTest::keyClick(&dialog->EditBox(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << mode; // refused: blanks only, or a one-character marker
        QTest::keyClick(&dialog->EditBox(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << mode;
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        // ClosedByOk stays false when Esc closes the dialog.
        EXPECT_FALSE(dialog->ClosedByOk());
    }
}

TEST_F(CommonDlgLookup, ReferencesAreAcceptedOnlyForRecordsThatExist) {
    struct Case {
        TCommonDlgMode mode;
        CollectionId collection;
        const char* typed;
        const char* reference; // empty: refused
    } cases[] = {
        {dmGotoHadith, ShahiBukhari, "3:77", "003|003 : 077"},
        {dmGotoHadith, ShahiBukhari, "03 077", "003|003 : 077"},
        {dmAddBookmark, ShahiBukhari, "3,76", "003|003 : 076"},
        {dmGotoHadith, ShahiBukhari, "3:abc", "003|003 : abc"},
        {dmGotoHadith, ShahiBukhari, "3:ABC", ""},
        {dmGotoHadith, ShahiBukhari, "3:78", ""},  // no such record
        {dmGotoHadith, ShahiBukhari, "3:", ""},    // no hadith number
        {dmGotoHadith, ShahiBukhari, "3", ""},     // no separator
        {dmGotoHadith, ShahiBukhari, " 3", ""},    // the blank separates an empty book
        {dmAddBookmark, ShahiBukhari, "94:1", ""}, // beyond the last book
        {dmGotoHadith, ShahiBukhari, "4:1", ""},   // no such book page
        {dmGotoHadith, ShahiMuslim, "42:7088", "042|042 : 7088"},
        {dmGotoHadith, ShahiMuslim, "42:88", ""},
        {dmAddBookmark, FiqhUsSunnah, "75:5.066", "075|075 : 5.066"},
        {dmAddBookmark, FiqhUsSunnah, "75:5.66", ""},
        {dmGotoHadith, Extras, "2:20", "002|002 : 020"},
        {dmGotoHadith, NoCollectionId, "3:77", ""}, // nothing is open
    };
    for (const Case& c : cases) {
        const bool noneOpen = c.collection == NoCollectionId;
        const auto dialog = MakeDialog(c.mode, c.collection, noneOpen ? 0 : Database.Handle());
        const bool closed = TypeAndEnter(*dialog, c.typed);
        SCOPED_TRACE(std::string("collection ") + std::to_string(c.collection) + " typed " + c.typed);
        // A non-empty expected reference means the dialog must have closed with it.
        EXPECT_EQ(closed, *c.reference != '\0');
        EXPECT_EQ(dialog->GetReference(), c.reference);
        // GetMailText stays empty outside the email mode.
        EXPECT_EQ(dialog->GetMailText(), "");
        EXPECT_EQ(dialog->result(), closed ? QDialog::Accepted : QDialog::Rejected);
    }
    // Refused references show no message at all.
    EXPECT_TRUE(Messages.Take().empty()); // refusals are silent
}

TEST_F(CommonDlgLookup, ARefusedReferenceKeepsTheDialogOpenWithTheFocusInTheEditBox) {
    const auto dialog = MakeDialog(dmGotoHadith, ShahiBukhari, Database.Handle());
    dialog->show();
    QTest::keyClicks(&dialog->EditBox(), "3:78");
    auto& ok = Child<TGradBtn>(*dialog, "OKBtn");
    ok.setFocus();
    // The focus is on OK before the click, so the test can see it move back to the edit box.
    ASSERT_EQ(dialog->focusWidget(), &ok);
    QTest::mouseClick(&ok, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), &dialog->EditBox());
    // One line says why, in the prompt's place, until the reference is edited.
    auto& message = Child<QLabel>(*dialog, "MessageLabel");
    // The explanation replaces the prompt, and its accessible name follows it.
    EXPECT_EQ(message.text(), QStringLiteral("There is no hadith 3:78 in Shahi Bukhari."));
    EXPECT_EQ(message.accessibleName(), message.text());
    EXPECT_LE(message.geometry().right(), dialog->width()) << "the line fits the dialog";
    QTest::keyClick(&dialog->EditBox(), Qt::Key_Backspace);
    // Any edit, one Backspace here, brings back the collection's usual prompt.
    EXPECT_EQ(message.text().toStdString(), std::string(ReferencePrompt(ShahiBukhari)));

    dialog->EditBox().setText("3:77");
    ok.setFocus();
    // Enter on a focused button clicks it, so the now valid reference is accepted.
    QTest::keyClick(&ok, Qt::Key_Return); // a focused button clicks itself on Enter
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetReference(), "003|003 : 077");
}

TEST_F(CommonDlgLookup, EmailHadithHandsBackTheMailTextOfTheRecord) {
    struct Case {
        CollectionId collection;
        const char* typed;
        const char* mailText; // empty: refused
    } cases[] = {
        {ShahiBukhari, "3:77",
         "Hadith from Shahi Bukhari.|Vol 1, Book 3. Knowledge. Hadith 077.|Narrated By Umar : <p>Second</p>"},
        {Extras, "2:20",
         "Mirtovan : Extras.|Book 2. An Nawawi's Forty Hadith. Hadith 020.|The Authority Of Ibn Abbas : "
         "Authority text"},
        {ShahiBukhari, "3:78", ""},
    };
    for (const Case& c : cases) {
        const auto dialog = MakeDialog(dmEmailHadith, c.collection, Database.Handle());
        EXPECT_EQ(TypeAndEnter(*dialog, c.typed), *c.mailText != '\0') << c.typed;
        EXPECT_EQ(dialog->GetMailText(), c.mailText);
        // GetReference stays empty in the email mode.
        EXPECT_EQ(dialog->GetReference(), "");
    }
}

// Cancel, Esc and closing the window all reject and clear both answers, even though 3:77 would
// have been accepted.
TEST_F(CommonDlgLookup, CancelLeavesEmptyAnswersEvenAfterAValidReference) {
    enum class Leave { CancelButton, Esc, CloseWindow };
    for (TCommonDlgMode mode : {dmGotoHadith, dmEmailHadith, dmAddBookmark}) {
        for (Leave leave : {Leave::CancelButton, Leave::Esc, Leave::CloseWindow}) {
            const auto dialog = MakeDialog(mode, ShahiBukhari, Database.Handle());
            dialog->show();
            QTest::keyClicks(&dialog->EditBox(), "3:77");
            if (leave == Leave::CancelButton)
                QTest::mouseClick(&Child<TGradBtn>(*dialog, "CloseBtn"), Qt::LeftButton);
            else if (leave == Leave::Esc)
                QTest::keyClick(&dialog->EditBox(), Qt::Key_Escape);
            else
                dialog->close();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_EQ(dialog->GetReference(), "");
            EXPECT_EQ(dialog->GetMailText(), "");
        }
    }
}

TEST(CommonDlg, TextMarkerOkAndCancel) {
    struct Case {
        CollectionId collection;
        const char* typed;
        bool closes;
    } cases[] = {
        {ShahiBukhari, "prayer", true}, {ShahiBukhari, "ab", false}, {ShahiBukhari, " ab ", false},
        {ShahiBukhari, "", true},       {ShahiBukhari, "   ", true}, {ShahiBukhari, "abc", true},
        {Extras, "font", false},        {Extras, " Color ", false},  {Extras, "fon", false},
        {Extras, "COLO", false},        {Extras, "col", false},      {Extras, "fonts", true},
        {Extras, "ab", true},           {Extras, "", true},
    };
    for (const Case& c : cases) {
        const auto dialog = MakeDialog(dmTextMarker, c.collection);
        // Set before show to stand for the marker the caller already has; clearing it leaves only
        // the typed text.
        dialog->EditBox().setText(QStringLiteral("OLD")); // the caller's current marker
        dialog->show();
        dialog->EditBox().clear();
        QTest::keyClicks(&dialog->EditBox(), QString::fromLatin1(c.typed));
        QTest::mouseClick(&Child<TGradBtn>(*dialog, "OKBtn"), Qt::LeftButton);
        SCOPED_TRACE(std::string("collection ") + std::to_string(c.collection) + " typed \"" + c.typed +
                     "\"");
        EXPECT_EQ(!dialog->isVisible(), c.closes);
        EXPECT_EQ(dialog->ClosedByOk(), c.closes);
        // The edit box keeps exactly what was typed, blanks included, for the caller to read.
        EXPECT_EQ(dialog->EditBox().text(), c.typed);
        if (!c.closes) {
            // A refused marker puts the focus back in the edit box.
            EXPECT_EQ(dialog->focusWidget(), &dialog->EditBox());
        }
    }

    const auto cancelled = MakeDialog(dmTextMarker, ShahiBukhari);
    cancelled->EditBox().setText(QStringLiteral("OLD"));
    cancelled->show();
    QTest::keyClicks(&cancelled->EditBox(), "ER");
    QTest::mouseClick(&Child<TGradBtn>(*cancelled, "CloseBtn"), Qt::LeftButton);
    EXPECT_FALSE(cancelled->isVisible());
    // Cancel after typing leaves ClosedByOk false.
    EXPECT_FALSE(cancelled->ClosedByOk());
}

TEST(CommonDlg, ListModesKeepTheChoiceOnOkAndEmptyItOnCancel) {
    enum class Leave { OkButton, Enter, CancelButton, Esc };
    for (TCommonDlgMode mode : {dmSelectDatabase, dmDeleteBookmark}) {
        for (Leave leave : {Leave::OkButton, Leave::Enter, Leave::CancelButton, Leave::Esc}) {
            const auto dialog = MakeDialog(mode);
            dialog->ComboBox().addItems({"Shahi Bukhari", "Shahi Muslim", "Extras"});
            dialog->ComboBox().setCurrentIndex(1);
            dialog->show();
            // In the list modes the combo box takes the focus when the dialog is shown.
            EXPECT_EQ(dialog->focusWidget(), &dialog->ComboBox());
            if (leave == Leave::OkButton)
                QTest::mouseClick(&Child<TGradBtn>(*dialog, "OKBtn"), Qt::LeftButton);
            else if (leave == Leave::Enter)
                QTest::keyClick(&dialog->ComboBox(), Qt::Key_Return);
            else if (leave == Leave::CancelButton)
                QTest::mouseClick(&Child<TGradBtn>(*dialog, "CloseBtn"), Qt::LeftButton);
            else
                QTest::keyClick(&dialog->ComboBox(), Qt::Key_Escape);
            const bool ok = leave == Leave::OkButton || leave == Leave::Enter;
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), ok ? QDialog::Accepted : QDialog::Rejected);
            // OK and Enter keep the chosen row; Cancel and Esc clear it to index -1 with empty
            // text.
            EXPECT_EQ(dialog->ComboBox().currentIndex(), ok ? 1 : -1);
            EXPECT_EQ(dialog->ComboBox().currentText(), ok ? "Shahi Muslim" : "");
        }
    }
}

TEST(CommonDlg, AboutShowsItsWholeCopyrightAndLicenceLinesWithItsButtonAtTheBottomRight) {
    TCommonDlg dialog;
    dialog.SetMode(dmAbout);
    dialog.show();
    const auto& licence = Child<QLabel>(dialog, "LicenceLabel");
    EXPECT_EQ(licence.text(), "Free software under GPL-3.0-or-later, without any warranty.");
    EXPECT_FALSE(licence.accessibleName().isEmpty());
    for (const char* name : {"CopyrightLabel", "LicenceLabel"}) {
        const auto& line = Child<QLabel>(dialog, name);
        EXPECT_TRUE(line.isVisible()) << name;
        EXPECT_LE(line.x() + line.sizeHint().width(), dialog.width() - 8) << name;
    }
    const auto& bevel = Child<QFrame>(dialog, "Bevel");
    EXPECT_GE(bevel.y(), licence.y() + licence.sizeHint().height()) << "the licence line stays above the bevel";
    EXPECT_GE(dialog.width(), 289);
    // The About mode is 16 pixels taller than the usual 94, and its size is fixed.
    EXPECT_EQ(dialog.height(), 94 + 16);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const auto& close = Child<TGradBtn>(dialog, "CloseBtn");
    // QRect::right is x + width - 1, so width - 9 leaves an 8-pixel gap at the right.
    EXPECT_EQ(close.geometry().right(), dialog.width() - 9);
    // The button moves down by the same 16 pixels, from 63 to 79.
    EXPECT_EQ(close.y(), 63 + 16);
}

TEST(CommonDlg, AboutClosesOnEnterThroughItsOnlyButton) {
    TCommonDlg dialog;
    dialog.SetMode(dmAbout);
    int shown = 0;
    // The answer takes the place of the modal run: it opens the dialog, checks that the only
    // visible button has the focus and presses Enter on it.
    ScopedModalAnswer answer([&](QDialog& modal) {
        ++shown;
        modal.open();
        EXPECT_EQ(modal.focusWidget(), &Child<TGradBtn>(dialog, "CloseBtn"));
        QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(modal.isVisible());
        return modal.result();
    });
    ExecModal(dialog);
    // ExecModal must go through the answer exactly once, and the About mode gives back no
    // reference.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog.GetReference(), "");
}
