// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResProvider.h"

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "data/TextRoutines.h"
#include "reading/ResPath.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <random>

namespace mirtovan {
namespace {

namespace fs = std::filesystem;

// The scheme without its slashes, compared with SameText; the slashes belong to the address that
// follows.
constexpr std::string_view Scheme = "res:";
constexpr std::string_view DocumentPrefix = "//document/";
// Served for every document and for any resource name without a known picture or style suffix.
constexpr std::string_view PageType = "text/html;charset=windows-1252";

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && SameText(text.substr(text.size() - ending.size()), ending);
}

// path without "." and ".." parts, repeated slashes or a trailing slash; by name only, nothing is resolved.
fs::path NormalPath(std::string_view path) {
    // lexically_normal leaves a trailing separator as an empty file name, and parent_path drops
    // it. Example: "/opt/r/../r//lib/" becomes "/opt/r/lib". A root alone has no relative part and
    // is kept as it is.
    fs::path normal = fs::path(path).lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

// The resource library or a catalogue database directly in the install folder, both named as the reader
// names them.
bool IsOwnLibrary(const fs::path& path, const fs::path& folder) {
    // Only an absolute path whose parent is exactly the install folder passes, so a file in a
    // subfolder is refused. File names are compared with ==, which is case-sensitive.
    if (!path.is_absolute() || path.parent_path() != folder)
        return false;
    const std::string file = path.filename().string();
    if (file == ResourceLibraryFile)
        return true;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (file == FindCollection(id)->LibraryFile)
            return true;
    return false;
}

} // namespace

// The suffix is part of the resource name, such as "styles_css", not a file extension.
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

void ResourceLibraryCache::SetInstallFolder(const std::string& folder) {
    // Clearing the cache releases the modules opened under the old folder. An empty folder makes
    // every later Open refuse.
    InstallFolder = folder.empty() ? fs::path() : NormalPath(folder);
    Modules.clear();
}

// A path holding a NUL is refused before anything else, since c_str would silently cut it short.
// Open returns 0 for any path that is refused, missing, not a regular file, or fails to load.
ModuleHandle ResourceLibraryCache::Open(const std::string& path) {
    // Confined by name, before anything is opened: a link among the install's own names is followed (once,
    // here, as the reader follows it when it opens the database), but no other name is.
    if (InstallFolder.empty() || path.find('\0') != std::string::npos)
        return 0;
    const fs::path named = NormalPath(path);
    if (!IsOwnLibrary(named, InstallFolder))
        return 0;
    const std::string file = named.string();
    // stat follows a link, and anything that is not a regular file is refused.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    // A cached module is reused only while device, inode, size and modification time (to the
    // nanosecond) all still match. A changed file is erased from the cache first, so a failing
    // reload leaves no stale entry behind.
    if (auto found = Modules.find(file); found != Modules.end()) {
        const Entry& entry = found->second;
        if (entry.Device == status.st_dev && entry.Inode == status.st_ino && entry.Size == status.st_size &&
            entry.Modified.tv_sec == status.st_mtim.tv_sec &&
            entry.Modified.tv_nsec == status.st_mtim.tv_nsec)
            return entry.Module.Handle();
        Modules.erase(found);
    }
    LoadedModule module(file);
    if (module.Handle() == 0)
        return 0;
    // The handle is read before the module is moved into the map; the entry then keeps the module
    // loaded until it is erased or the folder changes.
    const ModuleHandle handle = module.Handle();
    Modules.insert_or_assign(
        file, Entry{std::move(module), status.st_dev, status.st_ino, status.st_size, status.st_mtim});
    return handle;
}

std::string DocumentStore::Add() {
    // 128 random bits: a page cannot find another window's document by trying addresses.
    std::random_device random;
    std::string key;
    // Four 32-bit draws, each written as eight hex digits, give a 32-character key. The document
    // starts out empty until Replace fills it.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        key += part;
    }
    Documents.insert_or_assign(key, std::make_shared<const std::string>());
    return key;
}

void DocumentStore::Replace(const std::string& key, std::string text) {
    // Also creates the key when it is absent. A reply still holding the old text keeps it alive
    // through its shared pointer.
    Documents.insert_or_assign(key, std::make_shared<const std::string>(std::move(text)));
}

void DocumentStore::Remove(const std::string& key) {
    Documents.erase(key);
}

std::shared_ptr<const std::string> DocumentStore::Find(std::string_view key) const {
    auto found = Documents.find(key);
    // nullptr for an unknown key.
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
    // The query and fragment are cut before decoding, so a "%3F" inside the path survives as a
    // literal "?".
    url = url.substr(0, url.find_first_of("?#"));
    std::string address = DecodeResPath(url);
    // The NUL check runs after decoding, because "%00" only becomes a NUL there.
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

    // Documents are always served as Windows-1252 HTML, whatever their key.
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
    // A slash at position 0 would leave an empty library path, and one at the end an empty name;
    // both are refused.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == location.size())
        return std::nullopt;
    const std::string_view name = location.substr(slash + 1);
    const ModuleHandle module = libraries.Open(std::string(location.substr(0, slash)));
    if (module == 0)
        return std::nullopt;
    // The bytes are always looked up under the RT_HTML type; only the reply's content type follows
    // the name's suffix.
    std::optional<std::string> bytes = FindResourceBytes(module, RT_HTML, name);
    if (!bytes)
        return std::nullopt;
    return ResReply{ResContentType(name), std::make_shared<const std::string>(std::move(*bytes))};
}

} // namespace mirtovan
