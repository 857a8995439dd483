// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/WebBrowser.h"

#include "platform/MemoryTuning.h"
#include "reading/ResProvider.h"
#include "ui/browser/DocHostUIHandler.h"
#include "ui/browser/ResScheme.h"
#include "ui/widgets/Windows1252.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <utility>

namespace mirtovan {
namespace {

WebBrowser::ExternalLinkFunction& ExternalLink() {
    static WebBrowser::ExternalLinkFunction function = [](const QUrl& url) {
        QDesktopServices::openUrl(url);
    };
    return function;
}

bool IsExternalLink(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// Keeps every navigation inside the reader's own addresses; a clicked web or mail link goes to the desktop.
class ReaderPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // The tree keeps the reader's own history; the engine's would lead to the browser's one document
        // address, which by then holds another page.
        if (type == NavigationTypeBackForward)
            return false;
        if (IsReaderAddress(url))
            return true;
        if (type == NavigationTypeLinkClicked && isMainFrame && IsExternalLink(url) && ExternalLink())
            ExternalLink()(url);
        return false;
    }
};

// A browser's written document may be shown only as that browser's own page: no page embeds it, and no page
// (of this browser or another) reaches another browser's document.
class OwnDocumentInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    OwnDocumentInterceptor(std::string documentKey, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), DocumentKey(std::move(documentKey)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QByteArray url = info.requestUrl().toEncoded();
        const std::optional<std::string> key =
            DocumentKeyOf(std::string_view(url.constData(), static_cast<std::size_t>(url.size())));
        if (key &&
            (*key != DocumentKey || info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame))
            info.block(true);
    }

private:
    const std::string DocumentKey;
};

} // namespace

QString WebBrowser::ScriptString(const QString& text) {
    QString literal;
    literal.reserve(text.size() * 2 + 2);
    literal += QLatin1Char('"');
    for (QChar c : text) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' '))
            literal += c;
        else
            literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    literal += QLatin1Char('"');
    return literal;
}

// How long a page must have been shown before the reader counts as resting on it. Shorter than a glance at a
// page; longer than the gap between pages while the user runs through the tree with the arrow keys.
constexpr int RestMs = 1000;

WebBrowser::WebBrowser(QWidget* parent)
    : QWebEngineView(parent), DocumentKey(ReaderDocuments().Add()), RestTimer(new QTimer(this)) {
    RestTimer->setSingleShot(true);
    RestTimer->setInterval(RestMs);
    connect(RestTimer, &QTimer::timeout, this, [] { ReturnFreedMemory(); });
    auto* page = new ReaderPage(ReaderProfile(), this);
    page->setUrlRequestInterceptor(new OwnDocumentInterceptor(DocumentKey, page));
    setPage(page);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            UIHandler.reset(); // a new document has no handler until its owner attaches one
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
        case QWebEngineLoadingInfo::LoadFailedStatus:
            setZoomFactor(ZoomPercent / 100.0); // the engine may reset it for a new document
            if (PendingScrollY)
                RunScript(QStringLiteral("window.scrollTo(0, %1);").arg(*std::exchange(PendingScrollY, {})));
            RestTimer->start();
            emit NavigateComplete();
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            break;
        }
    });
}

void WebBrowser::SetZoomPercent(int percent) {
    ZoomPercent = percent;
    setZoomFactor(percent / 100.0);
}

WebBrowser::~WebBrowser() {
    ReaderDocuments().Remove(DocumentKey);
}

int WebBrowser::ScrollY() const {
    // The engine gives the position magnified; the page's scripts count without the magnification.
    return qRound(page()->scrollPosition().y() / zoomFactor());
}

void WebBrowser::ScrollOnNextLoad(int y) {
    PendingScrollY = y;
}

void WebBrowser::Navigate(const QString& address) {
    emit DocumentCall(QStringLiteral("Navigate ") + address);
    PendingScrollY.reset();
    ReaderDocuments().Replace(DocumentKey, {});
    load(QUrl(address));
}

void WebBrowser::WriteDocument(std::string pageText) {
    emit DocumentCall(QStringLiteral("WriteDocument"));
    ReaderDocuments().Replace(DocumentKey, std::move(pageText));
    load(QUrl(QString::fromStdString(DocumentAddress(DocumentKey))));
}

const std::string& WebBrowser::DocumentText() const {
    return *ReaderDocuments().Find(DocumentKey);
}

void WebBrowser::SetBodyInnerHtml(const std::string& html) {
    emit DocumentCall(QStringLiteral("SetBodyInnerHtml"));
    RunScript(QStringLiteral("if (document.body) document.body.innerHTML = %1;")
                  .arg(ScriptString(FromWindows1252(html))));
}

void WebBrowser::ClearSelection() {
    emit DocumentCall(QStringLiteral("ClearSelection"));
    RunScript(QStringLiteral("window.getSelection().removeAllRanges();"));
}

void WebBrowser::RunScript(const QString& script, const std::function<void(const QVariant&)>& callback) {
    if (callback)
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, callback);
    else
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void WebBrowser::SetUIHandler(std::shared_ptr<const TDocHostUIHandler> handler) {
    UIHandler = std::move(handler);
}

bool WebBrowser::Print(QPrinter& printer) {
    QEventLoop loop;
    bool finished = false;
    bool printed = false;
    auto connection = connect(this, &QWebEngineView::printFinished, &loop, [&](bool success) {
        finished = true;
        printed = success;
        loop.quit();
    });
    // The reader's zoom is for the screen: paper keeps the page's own scale.
    setZoomFactor(1.0);
    print(&printer);
    if (!finished)
        loop.exec();
    disconnect(connection);
    setZoomFactor(ZoomPercent / 100.0);
    return printed;
}

WebBrowser::ExternalLinkFunction WebBrowser::SetExternalLinkFunction(ExternalLinkFunction function) {
    ExternalLinkFunction previous = std::move(ExternalLink());
    ExternalLink() = std::move(function);
    return previous;
}

bool WebBrowser::event(QEvent* event) {
    // The engine's widget comes and is polished as the engine needs it, maybe before the owner names the
    // browser; by the time the browser shows, the owner has named it.
    if (event->type() == QEvent::ChildPolished || event->type() == QEvent::Show)
        NameFocusProxy();
    return QWebEngineView::event(event);
}

void WebBrowser::NameFocusProxy() {
    QWidget* proxy = focusProxy();
    if (!proxy)
        return;
    proxy->setAccessibleName(accessibleName());
    proxy->setAccessibleDescription(accessibleDescription());
}

void WebBrowser::contextMenuEvent(QContextMenuEvent* event) {
    if (UIHandler && UIHandler->ShowContextMenu(event->globalPos())) {
        event->accept();
        return;
    }
    QWebEngineView::contextMenuEvent(event);
}

} // namespace mirtovan
