#include "reading/PageComposer.h"

#include "data/BookTitles.h"
#include "data/IndexTitles.h"
#include "data/PlainText.h"
#include "data/ProductInfo.h"
#include "data/RecordLayout.h"
#include "data/TextRoutines.h"
#include "reading/ResPath.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace mirtovan {
namespace {

std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

constexpr std::string_view CrLf = "\r\n";

// "Unknown" replaces the whole picture title when a numbered title cannot be found.
std::string NumberedTitlePicture(std::string_view book, std::string_view number, const IndexPage& index,
                                 std::string_view titleNumber) {
    std::optional<std::string> title = NumberedIndexTitle(index, titleNumber);
    if (!title)
        return "Unknown";
    return Concat({"Book ", book, ", ", "Hadith Number ", number, ".", CrLf, *title});
}

std::string FiqhPictureTitle(const std::vector<std::string>& f) {
    int volume = 0;
    if (!TryParseInt(f[0], volume))
        return "Unknown";
    const std::string_view volumeTitle = FiqhVolumeTitle(volume);
    if (volumeTitle.empty())
        return "Unknown.";
    return Concat({"Volume ", f[0], volumeTitle, CrLf, "Section ", f[1], ", Fiqh ", f[2], "."});
}

std::string PictureTitleOf(CollectionId collection, const std::vector<std::string>& f,
                           const IndexPage& index) {
    switch (collection) {
    case ShahiBukhari:
        return Concat({"Volumn ", f[0], ", Book ", f[1], ", Hadith Number ", f[2], "."});
    case ShahiMuslim:
    case MaliksMuwatta:
        return NumberedTitlePicture(f[0], f[2], index, f[1]);
    case AbuDawud:
        return Concat({"Book ", f[0], ", ", "Hadith Number ", f[2], ".", CrLf, NamedIndexTitle(index, f[1])});
    case ShamaailTirmidhi:
        return Concat({"Chapter ", f[0], ", ", "Hadith Number ", f[2], "."});
    case FiqhUsSunnah:
        return FiqhPictureTitle(f);
    case Extras:
        if (f[1] == "AS")
            return Concat({"Authentic Supplication Number ", f[2], "."});
        return Concat({"Hadith Number ", f[2], "."});
    default:
        return {};
    }
}

} // namespace

std::string RecordHeading(CollectionId collection, const std::vector<std::string>& f) {
    if (!IsCollection(collection) || f.size() < 4)
        return {};
    switch (collection) {
    case ShahiBukhari:
        return Concat({f[1], " : ", f[2], " : Narrated By ", f[3]});
    case ShahiMuslim:
        return Concat({f[0], " : ", f[2], " : Chapter ", f[1]});
    case MaliksMuwatta:
        return Concat({f[0], " : ", f[2], " : Section ", f[1]});
    case AbuDawud:
        return Concat({f[0], " : ", f[2], " : Narrated By ", f[3]});
    case ShamaailTirmidhi:
        return Concat({f[0], " : ", f[1], " : Hadith ", f[2]});
    case FiqhUsSunnah:
        return Concat({f[1], " : ", f[2], " : ", f[3], "."});
    default: // Extras
        if (f[1] == "AS")
            return Concat({f[0], " : ", f[2], " : ", f[3]});
        if (f[1] == "A")
            return Concat({f[0], " : ", f[2], " : The Authority Of ", f[3]});
        return Concat({f[0], " : ", f[2], " : Narrated By ", f[3]});
    }
}

std::string ResAddress(std::string_view applicationPath, std::string_view resourceName) {
    return Concat(
        {"res://", EncodeResPath(Concat({applicationPath, ResourceLibraryFile})), "/", resourceName});
}

namespace {

// The document's opening up to the body tag, which the plain pages and the book pages open differently.
std::string StyleSheetHead(std::string_view path) {
    return Concat(
        {"<HTML><HEAD><link rel=\"stylesheet\" href=\"", ResAddress(path, "styles_css"), "\"></HEAD>"});
}

} // namespace

std::string BuildHtmlHead(std::string_view path) {
    return Concat({StyleSheetHead(path), "<BODY>"});
}

std::string BuildPageTail() {
    return "</BODY></HTML>";
}

std::string BuildPageHeader(std::string_view path, CollectionId collection, int bookIndex) {
    const CollectionInfo* info = FindCollection(collection);
    std::string_view headerName = info ? info->PageHeaderName : std::string_view{};
    std::string_view unit = info ? info->PageHeaderUnit : std::string_view{};
    const std::string background = ResAddress(path, "title_background_gif");
    return Concat({StyleSheetHead(path), "<BODY leftmargin=\"0\" topmargin=\"3\">",
                   "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#E0F0F0\"><tr>",
                   "<td bgcolor=\"#E0F0F0\" background=\"", background, "\"><img border=\"0\" src=\"",
                   ResAddress(path, "hadith_books_gif"), "\"></td>", "<td width=\"100%\" background=\"",
                   background, "\"><font class=\"f4\"><b><p>Selected ", "Hadith :</b> ", headerName,
                   "<br><b>", unit, " :</b> ", BookTitle(collection, bookIndex),
                   ".</p></font></td></tr></table>", "<br><br>"});
}

namespace {

bool MarkerApplies(std::string_view marker) {
    return TrimBlanks(marker).size() > 2;
}

} // namespace

std::string ApplyMarker(std::string_view body, std::string_view marker) {
    if (!MarkerApplies(marker))
        return std::string(body);
    return ReplaceAllNoCase(body, marker, Concat({MarkerHighlightStart, marker, MarkerHighlightEnd}));
}

std::string RenderRecordHtml(CollectionId collection, bool odd, std::string_view record,
                             std::string_view applicationPath, const IndexPage& index,
                             std::string_view marker) {
    if (!IsCollection(collection))
        return {};
    const std::vector<std::string> fields = SplitRecord(collection, record);
    // The body is copied only when the marker changes it: a book page is megabytes of bodies.
    const bool marked = MarkerApplies(marker);
    const std::string highlighted = marked ? ApplyMarker(fields.back(), marker) : std::string();
    const std::string_view body = marked ? std::string_view(highlighted) : fields.back();
    return Concat(
        {"<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img border=\"0\" "
         "alt=\"",
         PictureTitleOf(collection, fields, index), "\" src=\"",
         ResAddress(applicationPath, "marker_off_gif"), "\"></td>", "<td width=\"97%\"><font class=\"g1\">",
         RecordHeading(collection, fields), "</font></td>",
         "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"", odd ? "f4" : "f1",
         "\">", body, "<br>&nbsp;</font></td></tr></table><br><hr size=\"1\" color=\"#E0F0F0\">"});
}

std::string BuildInformationPage(const LineList& informationLines, std::string_view applicationPath) {
    const std::string text = ReplaceAllNoCase(LinesText(informationLines), "res://",
                                              Concat({"res://", EncodeResPath(applicationPath)}));
    return Concat({BuildHtmlHead(applicationPath), text, BuildPageTail()});
}

} // namespace mirtovan
