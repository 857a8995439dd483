#include "reading/ResProvider.h"

#include "data/TextRoutines.h"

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

ResourceLibraryCache::~ResourceLibraryCache() {
    for (const auto& [path, module] : Modules)
        FreeResourceModule(module);
}

ModuleHandle ResourceLibraryCache::Open(const std::string& path) {
    if (auto found = Modules.find(path); found != Modules.end())
        return found->second;
    ModuleHandle module = LoadResourceModule(path);
    if (module == 0)
        return 0;
    if (Modules.size() >= MaxOpen) {
        FreeResourceModule(Modules.begin()->second);
        Modules.erase(Modules.begin());
    }
    Modules.emplace(path, module);
    return module;
}

std::uint64_t DocumentStore::Add(std::string text) {
    Documents.emplace(++LastNumber, std::move(text));
    return LastNumber;
}

void DocumentStore::Replace(std::uint64_t number, std::string text) {
    Documents[number] = std::move(text);
}

void DocumentStore::Remove(std::uint64_t number) {
    Documents.erase(number);
}

const std::string* DocumentStore::Find(std::uint64_t number) const {
    auto found = Documents.find(number);
    return found == Documents.end() ? nullptr : &found->second;
}

std::string DocumentAddress(std::uint64_t number) {
    return "res://document/" + std::to_string(number);
}

std::optional<ResReply> ResolveResUrl(std::string_view url, ResourceLibraryCache& libraries,
                                      const DocumentStore& documents) {
    if (url.size() < Scheme.size() || !SameText(url.substr(0, Scheme.size()), Scheme))
        return std::nullopt;
    url.remove_prefix(Scheme.size());
    url = url.substr(0, url.find_first_of("?#"));
    const std::string address = PercentDecoded(url);

    if (address.starts_with(DocumentPrefix)) {
        const std::string numberText = address.substr(DocumentPrefix.size());
        int number = 0;
        if (!TryParseInt(numberText, number) || number <= 0)
            return std::nullopt;
        const std::string* text = documents.Find(static_cast<std::uint64_t>(number));
        if (!text)
            return std::nullopt;
        return ResReply{std::string(PageType), std::string_view(*text)};
    }

    // "//" + library path (its own leading "/") + "/" + resource name.
    if (!address.starts_with("//"))
        return std::nullopt;
    const std::string_view location = std::string_view(address).substr(2);
    const std::size_t slash = location.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == location.size())
        return std::nullopt;
    const std::string libraryPath(location.substr(0, slash));
    const std::string_view name = location.substr(slash + 1);
    const ModuleHandle module = libraries.Open(libraryPath);
    if (module == 0)
        return std::nullopt;
    const std::optional<std::string_view> bytes = FindResourceBytes(module, RT_HTML, name);
    if (!bytes)
        return std::nullopt;
    return ResReply{ResContentType(name), *bytes};
}

} // namespace mirtovan
