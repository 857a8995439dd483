// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information view: a modal dialog showing the open collection's information page in a browser of its
// own, with Print and Close buttons. One instance lives for the whole run; each opening writes the page
// afresh.

#include "data/CollectionCatalogue.h"
#include "platform/ResourceModule.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class QFrame;

namespace mirtovan {

class TDocHostUIHandler;
class TGradBtn;
class WebBrowser;

class TInformationDlg : public QDialog {
    Q_OBJECT
public:
    explicit TInformationDlg(QWidget* parent = nullptr);
    ~TInformationDlg() override;

    WebBrowser& Browser() { return *InfoWebBrowser; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* ContainerPanel;
    WebBrowser* InfoWebBrowser;
    QFrame* SepBevel;
    TGradBtn* PrintButton; // "GradBtn1"
    TGradBtn* CloseBtn;

    void InfoWebBrowserNavigateComplete2();
    void PrintBtnClick();
    void CloseBtnClick();

    std::shared_ptr<TDocHostUIHandler> HostHandler;
};

// Shows a composed page (Windows-1252) in the information view under the caption, modally (through
// ExecModal), and lets pending events run once it has closed.
void ShowInformationPage(TInformationDlg& dialog, std::string page, const QString& caption);

// Opens the information view (the main window's InfoBtnClick): for a selected "Hadith~..." node, the open
// collection's information page with its res:// addresses pointing into applicationPath, shown modally
// (through ExecModal). Nothing for no selected node or any other tag.
void ShowInformation(TInformationDlg& dialog, CollectionId collection, ModuleHandle module,
                     const std::string& applicationPath, const std::optional<std::string>& selectedTag);

} // namespace mirtovan
