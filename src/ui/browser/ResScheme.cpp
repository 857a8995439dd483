// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/ResScheme.h"

#include "reading/ResProvider.h"
#include "ui/browser/BrowserEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace mirtovan {
namespace {

// Serves the "res" scheme for the reader's browsers through one shared profile. ReaderProfile
// builds that profile on first use, installing a ResSchemeHandler over the process-wide library
// cache and document store, plus an interceptor that blocks every request IsReaderAddress refuses.
// The handler resolves each request's encoded address with ResolveResUrl and replies with a device
// that reads the resolved bytes where they lie.
constexpr char SchemeName[] = "res";

class ReaderRequestInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        // Blocked: any http:, https: or file: request, and any about: address other than
        // about:blank, for every page of the profile.
        if (!IsReaderAddress(info.requestUrl()))
            info.block(true);
    }
};

// A reply's bytes read where they are: the device holds its share of them until the engine is done.
class SharedBytesDevice : public QBuffer {
public:
    SharedBytesDevice(std::shared_ptr<const std::string> bytes, QObject* parent)
        : QBuffer(parent), Bytes(std::move(bytes)) {
        // fromRawData copies nothing, so the buffer reads the string Bytes points to; the shared
        // pointer keeps that string alive for as long as the device exists.
        setData(QByteArray::fromRawData(Bytes->data(), static_cast<qsizetype>(Bytes->size())));
    }

private:
    const std::shared_ptr<const std::string> Bytes;
};

// Created on the first call and shared by every handler this file installs; SetReaderInstallFolder
// sets its folder through the same object.
ResourceLibraryCache& ReaderLibraries() {
    static ResourceLibraryCache libraries;
    return libraries;
}

} // namespace

void RegisterResScheme() {
    // Path syntax: the address after "res://" is a file path with its own leading "/", never a host.
    QWebEngineUrlScheme scheme(SchemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// Only about:blank passes among about: addresses: its scheme is "about" and its path "blank", so
// an address such as about:srcdoc is refused.
bool IsReaderAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(SchemeName) || scheme == QLatin1String("data"))
        return true;
    return scheme == QLatin1String("about") && url.path() == QLatin1String("blank");
}

ResSchemeHandler::ResSchemeHandler(ResourceLibraryCache& libraries, DocumentStore& documents, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), Libraries(libraries), Documents(documents) {}

void ResSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QByteArray url = job->requestUrl().toEncoded();
    // The view over url's bytes is valid only during this call, while url is alive.
    std::optional<ResReply> reply = ResolveResUrl(
        std::string_view(url.constData(), static_cast<std::size_t>(url.size())), Libraries, Documents);
    if (!reply) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job owns the device: it lives until the engine has read it.
    job->reply(QByteArray::fromStdString(reply->ContentType),
               new SharedBytesDevice(std::move(reply->Bytes), job));
}

DocumentStore& ReaderDocuments() {
    static DocumentStore documents;
    return documents;
}

void SetReaderInstallFolder(const std::string& folder) {
    ReaderLibraries().SetInstallFolder(folder);
}

QWebEngineProfile* ReaderProfile() {
    // Reset to null when the profile is destroyed, so a later call builds a new one instead of
    // returning a dangling pointer.
    static QWebEngineProfile* profile = nullptr;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance()); // no storage name: off the record
        profile->installUrlSchemeHandler(SchemeName,
                                         new ResSchemeHandler(ReaderLibraries(), ReaderDocuments(), profile));
        profile->setUrlRequestInterceptor(new ReaderRequestInterceptor(profile));
        QWebEngineSettings* settings = profile->settings();
        // Turns off the pages' own scripts; the program's scripts run in the application's world
        // instead.
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        QObject::connect(profile, &QObject::destroyed, [] { profile = nullptr; });
        HandBackEnvironment(); // the engine has read its switches by now
    }
    return profile;
}

} // namespace mirtovan
