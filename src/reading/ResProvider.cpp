#include "reading/ResProvider.h"

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "data/TextRoutines.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace mirtovan {
namespace {

constexpr std::string_view Scheme = "res:";
constexpr std::string_view DocumentPrefix = "//document/";
constexpr std::string_view PageType = "text/html;charset=windows-1252";

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && SameText(text.substr(text.size() - ending.size()), ending);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = LowerChar(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::optional<std::string> RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real)
        return std::nullopt;
    return std::string(real.get());
}

// The resource library or a catalogue database, directly in the install folder; both paths are real.
bool IsOwnLibrary(const std::string& realPath, const std::string& realFolder) {
    const std::string prefix = realFolder.ends_with('/') ? realFolder : realFolder + "/";
    if (!realPath.starts_with(prefix))
        return false;
    const std::string_view file = std::string_view(realPath).substr(prefix.size());
    if (file == ResourceLibraryFile)
        return true;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (file == FindCollection(id)->LibraryFile)
            return true;
    return false;
}

} // namespace

std::string ResContentType(std::string_view resourceName) {
    if (EndsWithNoCase(resourceName, "_gif"))
        return "image/gif";
    if (EndsWithNoCase(resourceName, "_css"))
        return "text/css";
    if (EndsWithNoCase(resourceName, "_jpg"))
        return "image/jpeg";
    if (EndsWithNoCase(resourceName, "_png"))
        return "image/png";
    return std::string(PageType);
}

void ResourceLibraryCache::SetInstallFolder(std::string folder) {
    InstallFolder = std::move(folder);
    Modules.clear();
}

ModuleHandle ResourceLibraryCache::Open(const std::string& path) {
    // Only names and links are resolved here (realpath reads no file): nothing is opened before the real
    // path is known to be one of the install's own files.
    if (InstallFolder.empty() || path.find('\0') != std::string::npos)
        return 0;
    const std::optional<std::string> real = RealPath(path);
    const std::optional<std::string> folder = RealPath(InstallFolder);
    if (!real || !folder || !IsOwnLibrary(*real, *folder))
        return 0;
    struct stat status {};
    if (::stat(real->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    if (auto found = Modules.find(*real); found != Modules.end()) {
        const Entry& entry = found->second;
        if (entry.Device == status.st_dev && entry.Inode == status.st_ino && entry.Size == status.st_size &&
            entry.Modified.tv_sec == status.st_mtim.tv_sec &&
            entry.Modified.tv_nsec == status.st_mtim.tv_nsec)
            return entry.Module.Handle();
        Modules.erase(found);
    }
    LoadedModule module(*real);
    if (module.Handle() == 0)
        return 0;
    const ModuleHandle handle = module.Handle();
    Modules.insert_or_assign(
        *real, Entry{std::move(module), status.st_dev, status.st_ino, status.st_size, status.st_mtim});
    return handle;
}

std::string DocumentStore::Add() {
    // 128 random bits: a page cannot find another window's document by trying addresses.
    std::random_device random;
    std::string key;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        key += part;
    }
    Documents.insert_or_assign(key, std::make_shared<const std::string>());
    return key;
}

void DocumentStore::Replace(const std::string& key, std::string text) {
    Documents.insert_or_assign(key, std::make_shared<const std::string>(std::move(text)));
}

void DocumentStore::Remove(const std::string& key) {
    Documents.erase(key);
}

std::shared_ptr<const std::string> DocumentStore::Find(std::string_view key) const {
    auto found = Documents.find(key);
    return found == Documents.end() ? nullptr : found->second;
}

std::string DocumentAddress(std::string_view key) {
    return "res://document/" + std::string(key);
}

namespace {

// The decoded address after "res:" (query and fragment dropped); nullopt for another scheme or a NUL inside.
std::optional<std::string> DecodedResAddress(std::string_view url) {
    if (url.size() < Scheme.size() || !SameText(url.substr(0, Scheme.size()), Scheme))
        return std::nullopt;
    url.remove_prefix(Scheme.size());
    url = url.substr(0, url.find_first_of("?#"));
    std::string address = PercentDecoded(url);
    if (address.find('\0') != std::string::npos)
        return std::nullopt;
    return address;
}

} // namespace

std::optional<std::string> DocumentKeyOf(std::string_view url) {
    std::optional<std::string> address = DecodedResAddress(url);
    if (!address || !address->starts_with(DocumentPrefix))
        return std::nullopt;
    return address->substr(DocumentPrefix.size());
}

std::optional<ResReply> ResolveResUrl(std::string_view url, ResourceLibraryCache& libraries,
                                      const DocumentStore& documents) {
    const std::optional<std::string> address = DecodedResAddress(url);
    if (!address)
        return std::nullopt;

    if (address->starts_with(DocumentPrefix)) {
        std::shared_ptr<const std::string> text =
            documents.Find(std::string_view(*address).substr(DocumentPrefix.size()));
        if (!text)
            return std::nullopt;
        return ResReply{std::string(PageType), std::move(text)};
    }

    // "//" + library path (its own leading "/") + "/" + resource name.
    if (!address->starts_with("//"))
        return std::nullopt;
    const std::string_view location = std::string_view(*address).substr(2);
    const std::size_t slash = location.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == location.size())
        return std::nullopt;
    const std::string_view name = location.substr(slash + 1);
    const ModuleHandle module = libraries.Open(std::string(location.substr(0, slash)));
    if (module == 0)
        return std::nullopt;
    std::optional<std::string> bytes = FindResourceBytes(module, RT_HTML, name);
    if (!bytes)
        return std::nullopt;
    return ResReply{ResContentType(name), std::make_shared<const std::string>(std::move(*bytes))};
}

} // namespace mirtovan
