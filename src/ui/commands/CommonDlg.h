// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multi-purpose input dialog: one small modal dialog that asks every short question of the commands
// (which collection, which hadith, which bookmark, which marker) and is also the About box. The mode decides
// which controls show, how typed keys are filtered, what OK checks and what the dialog hands back. In the
// reference modes it looks the typed hadith up in the open plug-in database itself and refuses, silently,
// a reference that names no record.
//
// Calling order: create, SetMode, SetCollection (reference and marker modes), SetDatabase (reference modes),
// fill the controls the mode needs, show through ExecModal, read the answer, destroy.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "platform/ResourceModule.h"
#include "reading/CommonDlgMode.h"

#include <QDialog>

#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace mirtovan {

class TGradBtn;

class TCommonDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCommonDlg(QWidget* parent = nullptr);

    void SetMode(TCommonDlgMode mode);
    // Sets the reference modes' prompt for the collection; call after SetMode.
    void SetCollection(const BookList& books);
    void SetDatabase(ModuleHandle handle);

    TCommonDlgMode GetMode() const { return Mode; }
    // Goto Hadith and Add Bookmark: "003|003 : 077"; empty until OK accepted one, and after Cancel.
    std::string GetReference() const; // Windows-1252
    // Email Hadith: subject "|" reference line "|" record text; empty until accepted, and after Cancel.
    std::string GetMailText() const; // Windows-1252

    // The collection list and the bookmark list: callers fill the items and the selection before showing,
    // and read the text or index afterwards (empty text, index -1 after Cancel).
    QComboBox& ComboBox() { return *ChoiceBox; }
    // The text marker: the caller puts the current marker in before showing and reads it afterwards.
    QLineEdit& EditBox() { return *TextBox; }
    // The text marker: whether the dialog was closed by OK (an accepted text) or by Cancel.
    bool ClosedByOk() const { return ClosedWithOk; }

    // Esc and the window's own close are Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* LogoImage;
    QLabel* MessageLabel;
    QFrame* Bevel;
    QLabel* ProductLabel;
    QLabel* VersionLabel;
    QLabel* CopyrightLabel;
    QLabel* LicenceLabel;
    QLineEdit* TextBox;   // "EditBox"
    QComboBox* ChoiceBox; // "ComboBox"
    TGradBtn* OKBtn;
    TGradBtn* CloseBtn;

    TCommonDlgMode Mode = dmNone;
    CollectionId Collection = NoCollectionId;
    BookList Books;
    ModuleHandle DatabaseHandle = 0;
    std::string Reference;
    std::string MailText;
    bool ClosedWithOk = false;
    bool ShowingRefusal = false;

    void OKBtnClick();
    void CloseBtnClick();
    bool EditBoxKeyPress(char key);
    bool ComboBoxKeyPress(char key);
    void RunKeyAction(KeyAction action);
    void SetMessage(std::string_view text);
    void FitAboutLines();
    void ShowRefusal(std::string_view line);
    void EditBoxEdited();
    void StayOpen();
    std::string EditText() const;
};

} // namespace mirtovan
