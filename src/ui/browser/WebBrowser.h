// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's embedded browser: shows res:// pages and composed documents of the program, runs the program's
// own small scripts in the application's script world, and loads nothing from elsewhere.

#include <QWebEngineView>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QTimer;

namespace mirtovan {

class TDocHostUIHandler;

class WebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // Opens a res:// address or "about:blank".
    void Navigate(const QString& address);

    // Replaces the whole document by the page text in one load. The Windows-1252 text is served as it is,
    // from the one copy the browser keeps, always under the browser's one document address: the engine then
    // reuses the page's frame and the style sheet and pictures it already has.
    void WriteDocument(std::string pageText);
    // The text of the last WriteDocument; empty once a Navigate has replaced it.
    const std::string& DocumentText() const;

    // Replaces the current document's body (e.g. by a notice) without a load.
    void SetBodyInnerHtml(const std::string& html);
    void ClearSelection();

    // Runs a script of the program in the application's world (pages' own scripts stay off); the callback,
    // when given, receives the script's result.
    void RunScript(const QString& script, const std::function<void(const QVariant&)>& callback = {});

    // Attaches the host's handler to the current document (until the next load starts); nullptr for none.
    void SetUIHandler(std::shared_ptr<const TDocHostUIHandler> handler);

    // How far down the shown page is scrolled, in the page's own pixels.
    int ScrollY() const;
    // Once the next document written has loaded, scrolls it down to y (in the page's own pixels), as far as
    // it reaches; a Navigate drops the request.
    void ScrollOnNextLoad(int y);

    // The page's magnification on screen, kept across documents; printing uses the page's own scale.
    void SetZoomPercent(int percent);
    int ZoomPercentage() const { return ZoomPercent; }

    // A JavaScript string literal holding text, every character outside plain letters and digits escaped.
    static QString ScriptString(const QString& text);

    // Prints the shown document on the printer and returns when printing is done.
    bool Print(QPrinter& printer);

    // Where links to web and mail addresses go instead of loading in the browser (default: the desktop's
    // own programs). Tests replace it.
    using ExternalLinkFunction = std::function<void(const QUrl&)>;
    static ExternalLinkFunction SetExternalLinkFunction(ExternalLinkFunction function);

signals:
    // After every finished load (successful or not), once the new document is in place.
    void NavigateComplete();
    // Each call the program makes on the document, in order ("Navigate <address>", "WriteDocument",
    // "SetBodyInnerHtml", "ClearSelection"), so the sequence can be followed.
    void DocumentCall(const QString& call);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The engine's own widget that takes the focus for the page (made by the engine, and made again should
    // its renderer be replaced) gets the browser's accessible name and description: a screen reader names
    // what the Tab key moved the focus to.
    void NameFocusProxy();

    const std::string DocumentKey;
    // Started by each finished load: once a page has been shown for a moment, the memory freed while it was
    // made goes back to the system.
    QTimer* RestTimer;
    std::shared_ptr<const TDocHostUIHandler> UIHandler;
    int ZoomPercent = 100;
    std::optional<int> PendingScrollY;
};

} // namespace mirtovan
