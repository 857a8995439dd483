// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a res:// address names, as bytes and a content type, without any browser:
//   res://<library file path>/<resource name>  an RT_HTML resource of one of the install's own libraries;
//   res://document/<key>                        a composed document held in the document store.
// Only the install's own files are ever opened: the resource library and the catalogue's plug-in databases in
// the install folder, compared by name with the folder the reader opened (a link there is followed as the
// reader follows it). Every other address names nothing, and nothing is opened for it. File paths in an
// address are percent-encoded (see ResPath.h) and decoded once.

#include "platform/ResourceModule.h"

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

struct ResReply {
    std::string ContentType;
    // Shared, not copied: a composed book is megabytes, and a document replaced while the engine still reads
    // the reply stays whole for it.
    std::shared_ptr<const std::string> Bytes;
};

// By the resource name's ending: _gif, _css, _jpg, _png; anything else is a Windows-1252 page.
std::string ResContentType(std::string_view resourceName);

// The install's own libraries, opened for res:// addresses and kept open until the cache goes or the file
// changes on disk.
class ResourceLibraryCache {
public:
    ResourceLibraryCache() = default;
    ResourceLibraryCache(const ResourceLibraryCache&) = delete;
    ResourceLibraryCache& operator=(const ResourceLibraryCache&) = delete;

    // The folder whose libraries may be served; none before it is set.
    void SetInstallFolder(const std::string& folder);

    // The open library at path when path resolves to one of the install's own libraries; 0 otherwise, without
    // opening anything. Not remembered when it cannot be opened, so a later install is seen.
    ModuleHandle Open(const std::string& path);

private:
    struct Entry {
        LoadedModule Module;
        // What the file was when it was opened: a library copied over in place is opened again.
        dev_t Device;
        ino_t Inode;
        off_t Size;
        timespec Modified;
    };

    std::filesystem::path InstallFolder;
    std::map<std::string, Entry> Modules; // by path: at most the eight allowed files
};

// Composed documents, each under a key that no page can guess, so one window's document cannot be addressed
// from another window's page.
class DocumentStore {
public:
    // A new empty document; its key.
    std::string Add();
    void Replace(const std::string& key, std::string text);
    void Remove(const std::string& key);
    // nullptr for an unknown key.
    std::shared_ptr<const std::string> Find(std::string_view key) const;

private:
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> Documents;
};

// "res://document/<key>".
std::string DocumentAddress(std::string_view key);

// The key of a document address in any spelling the resolver accepts; nullopt for any other address.
std::optional<std::string> DocumentKeyOf(std::string_view url);

// The reply for a res:// address (percent escapes allowed; query and fragment ignored); nullopt when the
// address names nothing the reader serves.
std::optional<ResReply> ResolveResUrl(std::string_view url, ResourceLibraryCache& libraries,
                                      const DocumentStore& documents);

} // namespace mirtovan
