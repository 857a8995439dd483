// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/InformationDlg.h"

#include "data/PageLoader.h"
#include "data/TextRoutines.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "ui/browser/DocHostUIHandler.h"
#include "ui/browser/PrintPage.h"
#include "ui/browser/WebBrowser.h"
#include "ui/widgets/GradBtn.h"
#include "ui/widgets/ModalDialog.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QShortcut>

namespace mirtovan {

TInformationDlg::TInformationDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      HostHandler(std::make_shared<TDocHostUIHandler>()) {
    setObjectName(QStringLiteral("InformationDlg"));
    setWindowTitle(QStringLiteral("Information"));
    // The design's size is the smallest; a long report reads better larger.
    setMinimumSize(577, 386);
    // The dialog opens at the design size, which is also its minimum.
    resize(minimumSize());
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    ContainerPanel = new QFrame(this);
    ContainerPanel->setObjectName(QStringLiteral("ContainerPanel"));
    // The frame's 2-pixel line surrounds the browser, which is placed 2 in and is 4 smaller:
    // 557x325.
    ContainerPanel->setGeometry(8, 8, 561, 329);
    ContainerPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ContainerPanel->setLineWidth(2);

    InfoWebBrowser = new WebBrowser(ContainerPanel);
    InfoWebBrowser->setObjectName(QStringLiteral("InfoWebBrowser"));
    InfoWebBrowser->setGeometry(2, 2, 557, 325);
    // A newly loaded document needs the handler again, so it is handed over after each finished
    // load.
    connect(InfoWebBrowser, &WebBrowser::NavigateComplete, this,
            &TInformationDlg::InfoWebBrowserNavigateComplete2);

    SepBevel = new QFrame(this);
    SepBevel->setObjectName(QStringLiteral("SepBevel"));
    SepBevel->setGeometry(8, 344, 561, 2);
    SepBevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    PrintButton = new TGradBtn(QStringLiteral("&Print"), this);
    PrintButton->setObjectName(QStringLiteral("GradBtn1"));
    PrintButton->setGeometry(414, 355, 75, 23);
    // Neither button becomes the default, so Enter in the dialog presses none of them.
    PrintButton->setAutoDefault(false);
    connect(PrintButton, &QPushButton::clicked, this, &TInformationDlg::PrintBtnClick);

    CloseBtn = new TGradBtn(QStringLiteral("&Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setGeometry(494, 355, 75, 23);
    CloseBtn->setAutoDefault(false);
    connect(CloseBtn, &QPushButton::clicked, this, &TInformationDlg::CloseBtnClick);

    // The dialog has no close box and the page keeps the keyboard focus, which would swallow Esc.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TInformationDlg::CloseBtnClick);

    InfoWebBrowser->setAccessibleName(QStringLiteral("Collection information"));
    InfoWebBrowser->setAccessibleDescription(QStringLiteral("The information page of the open collection"));
    PrintButton->setAccessibleDescription(QStringLiteral("Prints the information page"));
    CloseBtn->setAccessibleDescription(QStringLiteral("Closes the information view (Esc)"));

    // The blank page at construction gives the browser a document before the first write, and its
    // load also installs the handler.
    InfoWebBrowser->Navigate(QStringLiteral("about:blank"));
}

TInformationDlg::~TInformationDlg() = default;

// The page grows with the dialog; the separator and the buttons keep to its bottom and right edges.
void TInformationDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The offsets reproduce the design at the minimum size: 577-16 = 561 and 386-57 = 329 for the
    // panel, the separator at 386-42 = 344, and the buttons at 577-163 = 414 and 577-83 = 494,
    // both at 386-31 = 355.
    ContainerPanel->setGeometry(8, 8, w - 16, h - 57);
    InfoWebBrowser->setGeometry(2, 2, w - 20, h - 61);
    SepBevel->setGeometry(8, h - 42, w - 16, 2);
    PrintButton->move(w - 163, h - 31);
    CloseBtn->move(w - 83, h - 31);
}

void TInformationDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog is centred in the available area of its own screen, which leaves out panels and
    // taskbars, and again at each showing.
    if (QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // The page gets the keyboard at once; Esc still works through the shortcut.
    InfoWebBrowser->setFocus();
}

void TInformationDlg::InfoWebBrowserNavigateComplete2() {
    InfoWebBrowser->SetUIHandler(HostHandler);
}

void TInformationDlg::PrintBtnClick() {
    PrintPage(*InfoWebBrowser);
}

void TInformationDlg::CloseBtnClick() {
    // accept ends ExecModal's run of the dialog with the Accepted result.
    accept();
}

void ShowInformation(TInformationDlg& dialog, CollectionId collection, ModuleHandle module,
                     const std::string& applicationPath, const std::optional<std::string>& selectedTag) {
    // Field 1 of the tag split at '~' must equal HadithTagName; no tag, or any other tag, returns
    // before anything loads.
    if (!selectedTag || ExtractField(*selectedTag, '~', 1) != HadithTagName)
        return;
    LineList lines;
    LoadInformationPage(module, collection, lines);
    std::string page = BuildInformationPage(lines, applicationPath);
    // Pending events run once before the page is handed over and the modal view opens.
    QApplication::processEvents();
    ShowInformationPage(dialog, std::move(page), QStringLiteral("Information"));
}

void ShowInformationPage(TInformationDlg& dialog, std::string page, const QString& caption) {
    // The page is written before the dialog runs, so it is loading by the time the dialog is
    // shown.
    dialog.Browser().WriteDocument(std::move(page));
    dialog.setWindowTitle(caption);
    ExecModal(dialog);
    // Lets events queued while the dialog was closing run before the caller goes on.
    QApplication::processEvents();
}

} // namespace mirtovan
