// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/GotoCommands.h"

#include "data/TextRoutines.h"
#include "reading/CommonDlgMode.h"
#include "reading/NavigationTree.h"
#include "reading/ReadingState.h"
#include "ui/browser/BrowserWait.h"
#include "ui/browser/WebBrowser.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace mirtovan {
namespace {

// Longest wait for a book's page; a page that never arrives must not hang the command.
constexpr int PageWaitLimitMs = 30000;

// Finds text from the top of the document the way a user's search would, so the match becomes the page's
// real selection, and scrolls it into view. Nothing is selected when the text does not occur.
QString FindAndSelectScript(const QString& text) {
    return QStringLiteral("(function(text) {"
                          "  window.scrollTo(0, 0);"
                          "  const selection = window.getSelection();"
                          "  selection.removeAllRanges();"
                          "  if (!document.body) return false;"
                          "  selection.collapse(document.body, 0);"
                          "  if (!window.find(text, false, false, false, false, false, false)) {"
                          "    selection.removeAllRanges();"
                          "    window.scrollTo(0, 0);"
                          "    return false;"
                          "  }"
                          "  const node = selection.getRangeAt(0).startContainer;"
                          "  (node.nodeType === 1 ? node : node.parentElement).scrollIntoView();"
                          "  return true;"
                          "})(%1)")
        .arg(WebBrowser::ScriptString(text));
}

} // namespace

void GotoCommands::GotoBtnClick() {
    std::string reference;
    {
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmGotoHadith);
        dialog.SetCollection(State.Books);
        dialog.SetDatabase(State.Library());
        ExecModal(dialog);
        reference = dialog.GetReference();
    }
    QApplication::processEvents();
    if (reference.empty())
        return;
    int book = 0;
    if (TryParseInt(ExtractField(reference, '|', 1), book))
        ShowHadith(book, ExtractField(reference, '|', 2));
}

void GotoCommands::WaitForPageOf(int position) {
    WebBrowser& browser = Window.PageBrowser();
    const bool changes = Window.SelectedNodePosition() != position;
    if (!changes || State.Library() == 0) {
        // No change is reported, or no page can be written: nothing to wait for.
        Window.SelectNode(position);
        return;
    }
    QEventLoop loop;
    const QMetaObject::Connection arrived =
        QObject::connect(&browser, &WebBrowser::NavigateComplete, &loop, &QEventLoop::quit);
    QTimer::singleShot(PageWaitLimitMs, &loop, &QEventLoop::quit);
    if (Window.SelectNode(position))
        loop.exec();
    QObject::disconnect(arrived);
}

void GotoCommands::ShowHadith(int book, const std::string& findText) {
    if (LeavingPlace)
        LeavingPlace();
    State.ShowLoadingNotice = false;
    WaitForPageOf(BookNodePosition(book));
    // The pause keeps the window still while the page settles, as the reader has always done.
    std::this_thread::sleep_for(std::chrono::milliseconds(PauseMs));
    QApplication::processEvents();
    RunScriptAndWait(Window.PageBrowser(), FindAndSelectScript(FromWindows1252(findText)));
    State.ShowLoadingNotice = true;
}

} // namespace mirtovan
