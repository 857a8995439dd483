// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResProvider.h"

#include "platform/ResourceDllWriter.h"
#include "reading/ResPath.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using namespace mirtovan;

namespace {

// The content type comes from the suffix after the last underscore, compared in any case. A name
// with no such suffix, a bare "gif" or a trailing underscore is served as Windows-1252 HTML.
TEST(ResProvider, ContentTypeByTheNameEnding) {
    struct Case {
        const char* name;
        const char* type;
    } cases[] = {
        {"title_background_gif", "image/gif"},
        {"styles_css", "text/css"},
        {"photo_jpg", "image/jpeg"},
        {"logo_png", "image/png"},
        {"LOGO_PNG", "image/png"},
        {"homepage", "text/html;charset=windows-1252"},
        {"gif", "text/html;charset=windows-1252"},
        {"x_gif_", "text/html;charset=windows-1252"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResContentType(c.name), c.type) << c.name;
}

// The files opened in the watched folders while it lives, as the kernel reports them.
class OpenWatch {
public:
    // The descriptor is non-blocking, so Opened returns once the queued events are drained instead
    // of waiting for more.
    OpenWatch() : Descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch() { ::close(Descriptor); }
    // IN_OPEN and IN_ACCESS report both opens and reads of files in the folder, and of the folder
    // itself.
    bool Watch(const std::filesystem::path& folder) {
        return ::inotify_add_watch(Descriptor, folder.c_str(), IN_OPEN | IN_ACCESS) >= 0;
    }
    // Reads until read stops returning data, then walks each variable-length record: the fixed
    // header plus len name bytes. An event with len 0 is about the watched folder itself.
    std::vector<std::string> Opened() {
        std::vector<std::string> names;
        // The buffer is aligned so its bytes can be read as inotify_event records.
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(Descriptor, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                names.push_back(event->len ? event->name : "(the folder)");
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int Descriptor;
};

// The fixture builds an install folder with a blank in its name, holding the shared resource
// library and one collection database, and points the cache at it.
class ResProviderLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(Install);
        Write(Install / "QorvRes32.dll",
              {{"homepage", RT_HTML, "<p>Home \xe9</p>"}, {"styles_css", RT_HTML, ".f1 {}"}});
        Write(Install / "Bukhari32.dll", {{"bukhari1", RT_HTML, "001|1|001|N|T"}});
        Libraries.SetInstallFolder(Install.string());
    }
    // The library bytes are built in memory and written in binary mode, so no byte is translated.
    static void Write(const std::filesystem::path& file, const std::vector<ResourceEntry>& entries) {
        const std::string bytes = BuildResourceDll(entries);
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::optional<ResReply> Resolve(const std::string& url) {
        return ResolveResUrl(url, Libraries, Documents);
    }
    // A missing reply becomes "(nothing)", so a failed comparison shows it as text.
    std::string Text(const std::string& url) {
        const std::optional<ResReply> reply = Resolve(url);
        return reply ? *reply->Bytes : "(nothing)";
    }

    mirtovan::testing::TemporaryDirectory Folder;
    // The install is a subfolder of the temporary folder, so links and other folders can sit
    // beside it.
    const std::filesystem::path Install = Folder.Path() / "install folder";
    const std::string InstallPath = Install.string();
    ResourceLibraryCache Libraries;
    DocumentStore Documents;
};

// Resource and library names match in any case. The "RES" scheme is accepted, "%20" is decoded,
// and the query and fragment are dropped. ".", ".." and doubled slashes that still lead to the
// same folder resolve. A symlink naming the same folder does not, because the address must name
// the folder that was set.
TEST_F(ResProviderLibrary, ServesTheInstallsOwnLibrariesByName) {
    std::optional<ResReply> page = Resolve("res://" + InstallPath + "/QorvRes32.dll/HomePage");
    ASSERT_TRUE(page);
    EXPECT_EQ(*page->Bytes, "<p>Home \xe9</p>");
    EXPECT_EQ(page->ContentType, "text/html;charset=windows-1252");

    std::optional<ResReply> sheet =
        Resolve("RES://" + Folder.Path().string() + "/install%20folder/QorvRes32.dll/styles_css?x=1#top");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(*sheet->Bytes, ".f1 {}");
    EXPECT_EQ(sheet->ContentType, "text/css");

    // Spellings of the same names, and a plug-in database of the catalogue.
    EXPECT_EQ(Text("res://" + InstallPath + "/./../install folder//QorvRes32.dll/homepage"),
              "<p>Home \xe9</p>");
    EXPECT_EQ(Text("res://" + InstallPath + "/Bukhari32.dll/BUKHARI1"), "001|1|001|N|T");
    // Another name for the same folder is not the folder the reader opened.
    std::filesystem::create_directory_symlink(Install, Folder.Path() / "linked");
    EXPECT_FALSE(Resolve("res://" + Folder.Path().string() + "/linked/QorvRes32.dll/homepage"));
}

// The set folder holds links to the real files, one absolute and one relative, and is also reached
// through a linked folder. The libraries read through the links. The real install folder itself is
// then refused, since only the set folder is served.
TEST_F(ResProviderLibrary, ALinkedInstallReadsLikeACopy) {
    // An install of links into another folder (a stow-like layout), reached through a linked folder too.
    const std::filesystem::path linked = Folder.Path() / "linked install";
    std::filesystem::create_directory(linked);
    std::filesystem::create_symlink(Install / "QorvRes32.dll", linked / "QorvRes32.dll");
    std::filesystem::create_symlink("../install folder/Bukhari32.dll", linked / "Bukhari32.dll");
    std::filesystem::create_directory_symlink(linked, Folder.Path() / "link to it");
    for (const std::filesystem::path& folder : {linked, Folder.Path() / "link to it"}) {
        Libraries.SetInstallFolder(folder.string() + "/");
        // EncodeResPath escapes the blanks in the folder names so the address parses back to the
        // same folder.
        const std::string address = "res://" + EncodeResPath(folder.string());
        EXPECT_EQ(Text(address + "/QorvRes32.dll/styles_css"), ".f1 {}") << folder;
        EXPECT_EQ(Text(address + "/Bukhari32.dll/bukhari1"), "001|1|001|N|T") << folder;
        EXPECT_FALSE(Resolve("res://" + InstallPath + "/QorvRes32.dll/styles_css"))
            << "the link's target is not the install";
    }
}

// EncodeResPath keeps letters, digits and "/-._~" as they are and writes other bytes, UTF-8
// included, as upper-case %XX. DecodeResPath reverses it. Escapes that are not two hex digits stay
// as text, and a lower-case escape decodes.
TEST(ResPath, FolderNamesWithAnyCharacterSurviveTheAddress) {
    struct Case {
        const char* path;
        const char* encoded;
    } cases[] = {
        {"/opt/mirtovan-1.0/share_x~/", "/opt/mirtovan-1.0/share_x~/"},
        {"/home/j\xc3\xbc"
         "rgen/B\xc3\xbc"
         "cher",
         "/home/j%C3%BCrgen/B%C3%BCcher"},
        {"/tmp/a#b/c?d/%41/e f/g;h", "/tmp/a%23b/c%3Fd/%2541/e%20f/g%3Bh"},
        {"/x/\"'<>&", "/x/%22%27%3C%3E%26"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeResPath(c.path), c.encoded) << c.path;
        EXPECT_EQ(DecodeResPath(c.encoded), c.path) << c.path;
    }
    EXPECT_EQ(DecodeResPath("100% %4 %zz %4a"), "100% %4 %zz J");
}

TEST_F(ResProviderLibrary, AnAddressNamingNothingGivesNoReply) {
    // A missing resource, a missing resource name, an absent database, a scheme without "//",
    // another scheme, and an empty or bare address all give std::nullopt.
    const std::string cases[] = {
        "res://" + InstallPath + "/QorvRes32.dll/missing",
        "res://" + InstallPath + "/QorvRes32.dll/",
        "res://" + InstallPath + "/QorvRes32.dll",
        "res://" + InstallPath + "/Muslim32.dll/homepage", // allowed, but not installed
        "res:" + InstallPath + "/QorvRes32.dll/homepage",
        "file://" + InstallPath + "/QorvRes32.dll/homepage",
        "",
        "res://",
    };
    for (const std::string& url : cases)
        EXPECT_FALSE(Resolve(url)) << url;
    // An allowed name that holds no library.
    std::ofstream(Install / "Extras32.dll") << "MZ but nothing more";
    // A file with an allowed name that is not a valid library gives no reply. So does a cache
    // whose install folder was never set.
    EXPECT_FALSE(Resolve("res://" + InstallPath + "/Extras32.dll/homepage"));
    // Before the install folder is known, nothing is served.
    ResourceLibraryCache unset;
    EXPECT_FALSE(ResolveResUrl("res://" + InstallPath + "/QorvRes32.dll/homepage", unset, Documents));
}

TEST_F(ResProviderLibrary, HostileAddressesOpenNoFileOutsideTheInstallsOwn) {
    // Another folder with libraries of the same and other names, a FIFO that would hang a blocking open, and
    // a large file; links from inside the install folder to them.
    const std::filesystem::path other = Folder.Path() / "other";
    std::filesystem::create_directory(other);
    for (const char* name : {"QorvRes32.dll", "Other.dll", "Bukhari32.dll"})
        Write(other / name, {{"homepage", RT_HTML, "<p>outside</p>"}});
    ASSERT_EQ(::mkfifo((other / "pipe.dll").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((Install / "Dawud32.dll").c_str(), 0600), 0);
    // Folder.Write returns the path it wrote, and resize_file extends that two-byte file to 50
    // MiB.
    std::filesystem::resize_file(Folder.Write("other/big.dll", "MZ"), 50 * 1024 * 1024);
    std::filesystem::create_symlink(other / "Other.dll", Install / "link.dll");
    std::filesystem::create_directory_symlink(other, Install / "sub");

    // The watch starts after every file is created, so only opens made while resolving are
    // reported.
    OpenWatch watch;
    ASSERT_TRUE(watch.Watch(other));
    ASSERT_TRUE(watch.Watch(Install));
    const std::string o = other.string();
    const std::string i = InstallPath;
    // Other folders, "..", encoded dots and separators, an encoded NUL, links inside the install,
    // a FIFO inside it, a large file, system paths and the document host used as a folder must all
    // give no reply.
    const std::string cases[] = {
        "res://" + o + "/Other.dll/homepage",
        "res://" + o + "/QorvRes32.dll/homepage",
        "res://" + o + "/Bukhari32.dll/homepage",
        "res://" + i + "/../other/QorvRes32.dll/homepage",
        "res://" + i + "/%2e%2e/other/QorvRes32.dll/homepage",
        "res://" + i + "%2F%2E%2E%2Fother%2FQorvRes32.dll/homepage",
        "res://../other/QorvRes32.dll/homepage",
        "res://other/QorvRes32.dll/homepage",
        "res://QorvRes32.dll/homepage",
        "res:////" + o + "/QorvRes32.dll/homepage",
        "RES://" + o + "/QorvRes32.dll/homepage",
        "res://" + i + "/QorvRes32.dll%00/../../other/QorvRes32.dll/homepage",
        "res://" + o + "/QorvRes32.dll%00junk/homepage",
        "res://" + i + "/link.dll/homepage",
        "res://" + i + "/QorvRes32.dll/../../other/QorvRes32.dll/homepage",
        "res://" + i + "/sub/../../other/Bukhari32.dll/homepage",
        "res://" + i + "/sub/QorvRes32.dll/homepage",
        "res://" + i + "/Dawud32.dll/homepage",
        "res://" + o + "/pipe.dll/homepage",
        "res://" + o + "/big.dll/homepage",
        "res:///etc/passwd/homepage",
        "res:///proc/self/environ/homepage",
        "res://document/1",
        "res://document/../" + o + "/QorvRes32.dll/homepage",
    };
    for (const std::string& url : cases)
        EXPECT_FALSE(Resolve(url)) << url;
    // Not one file in either folder may be opened. Opened also drains the queue, so the later
    // check sees only the served address.
    EXPECT_EQ(watch.Opened(), std::vector<std::string>{});

    // The watch does see what is opened.
    EXPECT_EQ(Text("res://" + i + "/QorvRes32.dll/homepage"), "<p>Home \xe9</p>");
    EXPECT_NE(watch.Opened(), std::vector<std::string>{});
}

// The library is overwritten in place with different content, and the same address must then
// return the new page, not the one read before.
TEST_F(ResProviderLibrary, ALibraryCopiedOverInPlaceIsReadAgain) {
    const std::string url = "res://" + InstallPath + "/QorvRes32.dll/homepage";
    EXPECT_EQ(Text(url), "<p>Home \xe9</p>");
    const std::string replacement =
        BuildResourceDll({{"styles_css", RT_HTML, "x"}, {"homepage", RT_HTML, "<p>A new home page</p>"}});
    std::ofstream(Install / "QorvRes32.dll", std::ios::binary | std::ios::trunc)
        .write(replacement.data(), static_cast<std::streamsize>(replacement.size()));
    EXPECT_EQ(Text(url), "<p>A new home page</p>");
}

TEST_F(ResProviderLibrary, ServesStoredDocumentsUnderUnguessableKeysUntilRemoved) {
    // Add returns a fresh key of 32 lower-case hex characters. A document not yet replaced serves
    // empty text.
    const std::string first = Documents.Add();
    const std::string second = Documents.Add();
    EXPECT_NE(first, second);
    EXPECT_EQ(second.size(), 32u);
    EXPECT_EQ(second.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DocumentAddress(second), "res://document/" + second);
    EXPECT_EQ(Text(DocumentAddress(first)), "");

    // Replace sets the bytes, which are served unchanged as Windows-1252 HTML.
    Documents.Replace(second, "<p>two \x80</p>");
    std::optional<ResReply> reply = Resolve(DocumentAddress(second));
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply->Bytes, "<p>two \x80</p>");
    EXPECT_EQ(reply->ContentType, "text/html;charset=windows-1252");

    // A reply being read stays whole when its document is replaced.
    Documents.Replace(second, "<p>three</p>");
    EXPECT_EQ(*reply->Bytes, "<p>two \x80</p>");
    EXPECT_EQ(Text(DocumentAddress(second)), "<p>three</p>");

    // After Remove the key gives no reply. An empty or short key, a prefix or an extended key of a
    // live document also fail, so only the exact key is served.
    Documents.Remove(first);
    EXPECT_FALSE(Resolve(DocumentAddress(first)));
    for (const std::string& url : {std::string("res://document/"), std::string("res://document/1"),
                                   DocumentAddress(second.substr(1)), DocumentAddress(second + "0")})
        EXPECT_FALSE(Resolve(url)) << url;
}

// DocumentKeyOf accepts the scheme in any case, decodes escapes before matching "document/", and
// drops the query and fragment. It returns the key even when empty. A file path, another host, a
// NUL in the key or another scheme give no key.
TEST(ResProvider, DocumentKeysInEverySpellingTheResolverAccepts) {
    struct Case {
        const char* url;
        std::optional<std::string> key;
    } cases[] = {
        {"res://document/abc", "abc"},
        {"RES://document/abc?x#y", "abc"},
        {"res://%64ocument%2Fabc", "abc"},
        {"res://document/", ""},
        {"res:///tmp/QorvRes32.dll/document", std::nullopt},
        {"res://documents/abc", std::nullopt},
        {"res://document/a%00b", std::nullopt},
        {"file://document/abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentKeyOf(c.url), c.key) << c.url;
}

} // namespace
