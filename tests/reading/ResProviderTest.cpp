#include "reading/ResProvider.h"

#include "platform/ResourceDllWriter.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace mirtovan;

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

class ResProviderLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        LibraryPath = Folder.Write(
            "Qorv Res32.dll",
            BuildResourceDll({{"homepage", RT_HTML, "<p>Home \xe9</p>"}, {"styles_css", RT_HTML, ".f1 {}"}}));
    }
    std::optional<ResReply> Resolve(const std::string& url) {
        return ResolveResUrl(url, Libraries, Documents);
    }

    mirtovan::testing::TemporaryDirectory Folder;
    std::string LibraryPath;
    ResourceLibraryCache Libraries;
    DocumentStore Documents;
};

TEST_F(ResProviderLibrary, ServesTheLibrarysResourcesByName) {
    const std::string folder = Folder.Path().string();
    std::optional<ResReply> page = Resolve("res://" + folder + "/Qorv%20Res32.dll/HomePage");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Bytes, "<p>Home \xe9</p>");
    EXPECT_EQ(page->ContentType, "text/html;charset=windows-1252");

    std::optional<ResReply> sheet = Resolve("RES://" + folder + "/Qorv%20Res32.dll/styles_css?x=1#top");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Bytes, ".f1 {}");
    EXPECT_EQ(sheet->ContentType, "text/css");
}

TEST_F(ResProviderLibrary, AnAddressNamingNothingGivesNoReply) {
    const std::string folder = Folder.Path().string();
    const std::string cases[] = {
        "res://" + folder + "/Qorv%20Res32.dll/missing",
        "res://" + folder + "/Qorv%20Res32.dll/",
        "res://" + folder + "/NoSuch.dll/homepage",
        "res://" + folder + "/Qorv%20Res32.dll",
        "res:" + folder + "/Qorv%20Res32.dll/homepage",
        "file://" + folder + "/Qorv%20Res32.dll/homepage",
        "res://document/1",
        "res://document/x",
        "res://document/-1",
        "",
        "res://",
    };
    for (const std::string& url : cases)
        EXPECT_FALSE(Resolve(url)) << url;
    // A file that is no library at all.
    Folder.Write("junk.dll", "MZ but nothing more");
    EXPECT_FALSE(Resolve("res://" + folder + "/junk.dll/homepage"));
}

TEST_F(ResProviderLibrary, ServesStoredDocumentsUntilRemoved) {
    const std::uint64_t first = Documents.Add("<p>one</p>");
    const std::uint64_t second = Documents.Add("<p>two \x80</p>");
    EXPECT_NE(first, second);
    EXPECT_EQ(DocumentAddress(second), "res://document/" + std::to_string(second));

    std::optional<ResReply> reply = Resolve(DocumentAddress(second));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Bytes, "<p>two \x80</p>");
    EXPECT_EQ(reply->ContentType, "text/html;charset=windows-1252");

    Documents.Replace(second, "<p>three</p>");
    EXPECT_EQ(Resolve(DocumentAddress(second))->Bytes, "<p>three</p>");

    Documents.Remove(first);
    EXPECT_FALSE(Resolve(DocumentAddress(first)));
    EXPECT_TRUE(Resolve(DocumentAddress(second)));
}
