// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CommonDlg.h"

#include "data/TextRoutines.h"
#include "reading/HadithReference.h"
#include "reading/TextMarker.h"
#include "ui/widgets/DialogControls.h"
#include "ui/widgets/GradBtn.h"
#include "ui/widgets/Windows1252.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <utility>

namespace mirtovan {
namespace {

// The character a key press types, as the key filters see it: Enter, Esc and Backspace as their control
// characters, Ctrl with a letter as its control character (so the clipboard keys reach the filters). Keys
// that type nothing (arrows, Delete, Tab, function keys, Alt combinations) give nullopt and keep their
// usual meaning.
std::optional<char> TypedChar(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Escape:
        return EscapeKey;
    case Qt::Key_Backspace:
        return BackspaceKey;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (event.modifiers() & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return static_cast<char>(event.key() - Qt::Key_A + 1);
        return std::nullopt;
    }
    if (event.text().size() != 1)
        return std::nullopt;
    return ToWindows1252(event.text()).front();
}

// Text that reaches the edit box other than key by key (pasted from the context menu, an input method)
// must still be text the key filter would have let through, character by character.
class KeyFilterValidator : public QValidator {
public:
    // mode is the dialog's own, read at each check.
    KeyFilterValidator(const TCommonDlgMode* mode, QObject* parent) : QValidator(parent), Mode(mode) {}

    State validate(QString& input, int&) const override {
        const std::string text = ToWindows1252(input);
        for (std::size_t typed = 0; typed < text.size(); ++typed) {
            const std::string_view before(text.data(), typed);
            if (mirtovan::EditBoxKeyPress(*Mode, before, text[typed]) != KeyAction::Insert)
                return Invalid;
        }
        return Acceptable;
    }

private:
    const TCommonDlgMode* Mode;
};

} // namespace

TCommonDlg::TCommonDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    SetUpFixedDialog(*this, "CommonDlg", FromWindows1252(CommonDlgInitialCaption), {289, 94});

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setGeometry(8, 7, 46, 45);
    const QPixmap logo(QStringLiteral(":/app/about_logo.png"));
    if (!logo.isNull()) {
        LogoImage->setPixmap(logo);
        LogoImage->resize(logo.size());
    }
    LogoImage->setAccessibleName(QStringLiteral("%1 logo").arg(FromWindows1252(AboutProductText)));
    LogoImage->hide();

    MessageLabel = MakeLabel(this, "MessageLabel", {8, 8}, FromWindows1252(CommonDlgInitialMessage));

    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setGeometry(8, 53, 273, 2);
    Bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel->setAccessibleName(QStringLiteral("Separator"));

    ProductLabel = MakeLabel(this, "ProductLabel", {64, 6}, FromWindows1252(AboutProductText));
    ProductLabel->hide();
    VersionLabel = MakeLabel(this, "VersionLabel", {64, 22}, FromWindows1252(AboutVersionText));
    VersionLabel->hide();
    CopyrightLabel = MakeLabel(this, "CopyrightLabel", {64, 38}, FromWindows1252(AboutCopyrightText));
    CopyrightLabel->hide();
    LicenceLabel = MakeLabel(this, "LicenceLabel", {64, 54}, FromWindows1252(AboutLicenceText));
    LicenceLabel->hide();

    TextBox = new QLineEdit(this);
    TextBox->setObjectName(QStringLiteral("EditBox"));
    TextBox->setGeometry(8, 24, 273, 21);
    TextBox->setMaxLength(CommonDlgInitialMaxLength);
    TextBox->setValidator(new KeyFilterValidator(&Mode, TextBox));
    connect(TextBox, &QLineEdit::textEdited, this, &TCommonDlg::EditBoxEdited);
    TextBox->installEventFilter(this);

    ChoiceBox = new QComboBox(this);
    ChoiceBox->setObjectName(QStringLiteral("ComboBox"));
    ChoiceBox->setGeometry(8, 24, 273, 21);
    ChoiceBox->setEditable(false);
    ChoiceBox->installEventFilter(this);
    ChoiceBox->hide();

    SetMessage(CommonDlgInitialMessage);

    // Enter in the edit box or list belongs to their key filters, never to a default button.
    OKBtn = MakeButton(this, "OKBtn", {126, 63, 75, 23}, FromWindows1252(OkCaption));
    connect(OKBtn, &QPushButton::clicked, this, &TCommonDlg::OKBtnClick);

    CloseBtn = MakeButton(this, "CloseBtn", {206, 63, 75, 23}, FromWindows1252(CancelCaption));
    connect(CloseBtn, &QPushButton::clicked, this, &TCommonDlg::CloseBtnClick);
}

void TCommonDlg::SetMode(TCommonDlgMode mode) {
    Mode = mode;
    const CommonDlgModeLayout* layout = FindModeLayout(mode);
    if (!layout)
        return;
    setWindowTitle(FromWindows1252(layout->Caption));
    MessageLabel->setVisible(layout->MessageVisible);
    if (!layout->Message.empty())
        SetMessage(layout->Message);
    TextBox->setVisible(layout->EditBoxVisible);
    if (layout->EditMaxLength > 0)
        TextBox->setMaxLength(layout->EditMaxLength);
    ChoiceBox->setVisible(layout->ComboBoxVisible);
    MessageLabel->setBuddy(layout->ComboBoxVisible ? static_cast<QWidget*>(ChoiceBox) : TextBox);
    for (QLabel* label : {LogoImage, ProductLabel, VersionLabel, CopyrightLabel, LicenceLabel})
        label->setVisible(layout->AboutLabelsVisible);
    if (layout->AboutLabelsVisible)
        FitAboutLines();
    OKBtn->setVisible(layout->OkVisible);
    CloseBtn->setText(FromWindows1252(layout->CloseCaption));
    CloseBtn->setAccessibleName(WithoutMnemonic(CloseBtn->text()));
    if (layout->CloseFocused)
        CloseBtn->setFocus();
}

void TCommonDlg::SetCollection(const BookList& books) {
    Books = books;
    Collection = books.Collection();
    if (IsReferenceMode(Mode) && IsCollection(Collection))
        SetMessage(ReferencePrompt(Books));
}

void TCommonDlg::SetDatabase(ModuleHandle handle) {
    DatabaseHandle = handle;
}

std::string TCommonDlg::GetReference() const {
    return Reference;
}

std::string TCommonDlg::GetMailText() const {
    return MailText;
}

void TCommonDlg::reject() {
    CloseBtnClick();
}

void TCommonDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    const CommonDlgModeLayout* layout = FindModeLayout(Mode);
    if (layout && layout->CloseFocused)
        CloseBtn->setFocus();
    else if (!TextBox->isHidden())
        TextBox->setFocus();
    else if (!ChoiceBox->isHidden())
        ChoiceBox->setFocus();
}

bool TCommonDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != TextBox && watched != ChoiceBox))
        return QDialog::eventFilter(watched, event);
    const std::optional<char> key = TypedChar(static_cast<QKeyEvent&>(*event));
    if (!key)
        return false;
    return watched == TextBox ? EditBoxKeyPress(*key) : ComboBoxKeyPress(*key);
}

// Both filters return true when the key is consumed (swallowed, or it ran OK or Cancel).
bool TCommonDlg::EditBoxKeyPress(char key) {
    const KeyAction action = mirtovan::EditBoxKeyPress(Mode, EditText(), key);
    RunKeyAction(action);
    return action != KeyAction::Insert;
}

bool TCommonDlg::ComboBoxKeyPress(char key) {
    const KeyAction action = mirtovan::ComboBoxKeyPress(Mode, key);
    RunKeyAction(action);
    return action != KeyAction::Insert;
}

void TCommonDlg::RunKeyAction(KeyAction action) {
    if (action == KeyAction::Ok)
        OKBtnClick();
    else if (action == KeyAction::Cancel)
        CloseBtnClick();
}

void TCommonDlg::OKBtnClick() {
    switch (Mode) {
    case dmSelectDatabase:
    case dmDeleteBookmark:
        accept();
        return;
    case dmTextMarker:
        if (!TextMarkerAccepted(Collection, EditText())) {
            StayOpen();
            return;
        }
        ClosedWithOk = true;
        accept();
        return;
    case dmGotoHadith:
    case dmAddBookmark:
    case dmEmailHadith: {
        const std::string reference = ParseReference(Books, EditText());
        std::string mailText;
        if (reference.empty() || !FindHadith(DatabaseHandle, Books, ExtractField(reference, '|', 2),
                                             Mode == dmEmailHadith ? &mailText : nullptr)) {
            if (!Trim(EditText()).empty())
                ShowRefusal(NoSuchHadithLine(Collection, EditText()));
            StayOpen();
            return;
        }
        if (Mode == dmEmailHadith)
            MailText = std::move(mailText);
        else
            Reference = reference;
        accept();
        return;
    }
    default: // About hides its OK button
        return;
    }
}

void TCommonDlg::CloseBtnClick() {
    if (Mode == dmSelectDatabase || Mode == dmDeleteBookmark)
        ChoiceBox->setCurrentIndex(-1);
    Reference.clear();
    MailText.clear();
    ClosedWithOk = false;
    QDialog::reject();
}

void TCommonDlg::SetMessage(std::string_view text) {
    MessageLabel->setText(FromWindows1252(text));
    MessageLabel->adjustSize();
    const QString name = WithoutMnemonic(MessageLabel->text());
    MessageLabel->setAccessibleName(name);
    TextBox->setAccessibleName(name);
    ChoiceBox->setAccessibleName(name);
}

// The refusal stands in the prompt's place, in red, until the reference is edited.
void TCommonDlg::ShowRefusal(std::string_view line) {
    SetMessage(line);
    QPalette red = MessageLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    MessageLabel->setPalette(red);
    ShowingRefusal = true;
}

void TCommonDlg::EditBoxEdited() {
    if (!std::exchange(ShowingRefusal, false))
        return;
    MessageLabel->setPalette(palette());
    SetMessage(ReferencePrompt(Books));
}

// The About box grows one line taller for its licence line under the copyright, and as wide as its longest
// line needs, which a wider font than the design's would cut; its button keeps to the bottom right corner.
void TCommonDlg::FitAboutLines() {
    constexpr int Margin = 8;
    const int lower = LicenceLabel->y() - CopyrightLabel->y();
    int needed = 0;
    for (const QLabel* line : {CopyrightLabel, LicenceLabel})
        needed = std::max(needed, line->x() + line->sizeHint().width() + Margin);
    const int extra = std::max(needed - width(), 0);
    setFixedSize(width() + extra, height() + lower);
    Bevel->setGeometry(Bevel->x(), Bevel->y() + lower, Bevel->width() + extra, Bevel->height());
    for (TGradBtn* button : {OKBtn, CloseBtn})
        button->move(button->x() + extra, button->y() + lower);
}

// The dialog stays open with the edit box ready for a correction.
void TCommonDlg::StayOpen() {
    TextBox->setFocus();
}

std::string TCommonDlg::EditText() const {
    return ToWindows1252(TextBox->text());
}

} // namespace mirtovan
