#pragma once
// What a res:// address names, as bytes and a content type, without any browser:
//   res://<library file path>/<resource name>  an RT_HTML resource of a resource-only library;
//   res://document/<number>                     a composed document held in the document store.

#include "platform/ResourceModule.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

struct ResReply {
    std::string ContentType;
    // The bytes where they are held (the open library or the document store), not a copy: a composed book
    // is megabytes. Valid until the library cache or the document store changes.
    std::string_view Bytes;
};

// By the resource name's ending: _gif, _css, _jpg, _png; anything else is a Windows-1252 page.
std::string ResContentType(std::string_view resourceName);

// Libraries opened for res:// addresses, kept open until the cache goes (at most a few distinct ones are
// used).
class ResourceLibraryCache {
public:
    ResourceLibraryCache() = default;
    ResourceLibraryCache(const ResourceLibraryCache&) = delete;
    ResourceLibraryCache& operator=(const ResourceLibraryCache&) = delete;
    ~ResourceLibraryCache();

    // The open library of that file; 0 when it cannot be opened (not remembered, so a later install is seen).
    ModuleHandle Open(const std::string& path);

private:
    static constexpr std::size_t MaxOpen = 16;
    std::map<std::string, ModuleHandle> Modules;
};

// Composed documents, each under its own number until it is removed.
class DocumentStore {
public:
    std::uint64_t Add(std::string text);
    void Replace(std::uint64_t number, std::string text);
    void Remove(std::uint64_t number);
    const std::string* Find(std::uint64_t number) const;

private:
    std::uint64_t LastNumber = 0;
    std::map<std::uint64_t, std::string> Documents;
};

// "res://document/<number>".
std::string DocumentAddress(std::uint64_t number);

// The reply for a res:// address (percent escapes allowed; query and fragment ignored); nullopt when the
// address names nothing that exists.
std::optional<ResReply> ResolveResUrl(std::string_view url, ResourceLibraryCache& libraries,
                                      const DocumentStore& documents);

} // namespace mirtovan
