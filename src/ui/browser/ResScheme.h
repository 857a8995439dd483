// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The res:// scheme of the reader's browsers and the one browser profile they share: res:// addresses are
// answered from the install's own resource libraries and from the store of composed documents; nothing else
// is fetched.

#include <QWebEngineUrlSchemeHandler>

#include <string>

class QUrl;
class QWebEngineProfile;

namespace mirtovan {

class DocumentStore;
class ResourceLibraryCache;

// Registers the "res" scheme with the web engine. Must run before the QApplication exists.
void RegisterResScheme();

// Serves res:// requests through ResolveResUrl; an address that names nothing fails as not found.
class ResSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    ResSchemeHandler(ResourceLibraryCache& libraries, DocumentStore& documents, QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    ResourceLibraryCache& Libraries;
    DocumentStore& Documents;
};

// The profile every reader browser uses: off the record, pages' own scripts off, res:// served, every request
// for another scheme blocked. Created on first use, owned by the application object.
QWebEngineProfile* ReaderProfile();

// The navigation and request policy of every reader browser: only res:// addresses, about:blank and data:
// addresses (which fetch nothing) may be loaded.
bool IsReaderAddress(const QUrl& url);

// The composed documents served as res://document/<key>.
DocumentStore& ReaderDocuments();

// The install folder whose resource library and plug-in databases res:// serves; before it is set, no library
// is served.
void SetReaderInstallFolder(const std::string& folder);

} // namespace mirtovan
