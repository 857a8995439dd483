// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ReaderFolding.h"

#include "data/ReaderCharacters.h"
#include "data/StoredTextReader.h"
#include "platform/CodePage.h"

#include <cstring>

namespace mirtovan {
namespace {

// Folded bytes appended to a string, grown ahead so that every character's four bytes can be copied at once.
class FoldedBytes {
public:
    explicit FoldedBytes(std::string& folded, std::size_t expected) : Folded(folded), Used(folded.size()) {
        Folded.resize(Used + expected + 8);
    }
    ~FoldedBytes() { Folded.resize(Used); }
    FoldedBytes(const FoldedBytes&) = delete;
    FoldedBytes& operator=(const FoldedBytes&) = delete;

    void Add(const CharacterFold& fold) {
        if (Used + fold.Bytes.size() > Folded.size())
            Folded.resize(Folded.size() * 2);
        std::memcpy(Folded.data() + Used, fold.Bytes.data(), fold.Bytes.size());
        Used += fold.Size;
    }
    void Piece(const StoredPiece&, PieceRole) {}

private:
    std::string& Folded;
    std::size_t Used;
};

// Folded bytes with the piece each comes from.
class TracedBytes {
public:
    // Room for as many pieces as the text has units (a piece is at least one), so that nothing is moved.
    TracedBytes(TracedFold& traced, std::size_t units) : Traced(traced) {
        Traced.Folded.reserve(units);
        Traced.PieceOfByte.reserve(units);
        Traced.Pieces.reserve(units);
    }
    void Add(const CharacterFold& fold) {
        Traced.Folded.append(fold.Bytes.data(), fold.Size);
        Traced.PieceOfByte.insert(Traced.PieceOfByte.end(), fold.Size,
                                  static_cast<std::uint32_t>(Traced.Pieces.size()));
    }
    void Piece(const StoredPiece& piece, PieceRole role) { Piece(piece.Begin, piece.End, role); }
    void Piece(std::size_t begin, std::size_t end, PieceRole role) {
        Traced.Pieces.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end), role});
    }

private:
    TracedFold& Traced;
};

// The character at text[i], advancing i past it.
char32_t NextUtf16Char(std::u16string_view text, std::size_t& i) {
    const char16_t unit = text[i++];
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit < 0xDC00 && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i++]} - 0xDC00);
    return 0xFFFD;
}

constexpr CharacterFold BlankFold{FoldClass::Folded, 1, {' ', 0, 0, 0}};

// Writes the folds of characters one after another: a run of blanks as one blank, and none at either end.
template <typename Bytes> class FoldWriter {
public:
    explicit FoldWriter(Bytes& bytes) : Out(bytes) {}

    FoldClass Write(char32_t c) {
        const CharacterFold fold = FoldCharacter(c);
        if (fold.Class == FoldClass::Folded) {
            if (BlankDue)
                Out.Add(BlankFold);
            Out.Add(fold);
            BlankDue = false;
            Started = true;
        } else if (fold.Class == FoldClass::Blank) {
            WriteBlank();
        }
        return fold.Class;
    }
    // The blank is written with the next folded character, so that none ends the text.
    void WriteBlank() { BlankDue = Started; }

private:
    Bytes& Out;
    bool Started = false;
    bool BlankDue = false;
};

template <typename Bytes> void FoldStored(std::string_view stored, Bytes& bytes) {
    FoldWriter<Bytes> writer(bytes);
    StoredTextReader reader(stored);
    while (!reader.AtEnd()) {
        const StoredPiece piece = reader.Next();
        PieceRole role = PieceRole::Tag;
        if (piece.Kind == PieceKind::Character)
            role = writer.Write(piece.Character) == FoldClass::Mark ? PieceRole::Mark : PieceRole::Text;
        else if (piece.Kind == PieceKind::LineTag)
            writer.WriteBlank();
        bytes.Piece(piece, role);
    }
}

} // namespace

void FoldStoredText(std::string_view stored, std::string& folded) {
    FoldedBytes bytes(folded, stored.size());
    FoldStored(stored, bytes);
}

TracedFold FoldStoredTextTraced(std::string_view stored) {
    TracedFold traced;
    TracedBytes bytes(traced, stored.size());
    FoldStored(stored, bytes);
    return traced;
}

TracedFold FoldPlainTextTraced(std::u16string_view text) {
    TracedFold traced;
    TracedBytes bytes(traced, text.size());
    FoldWriter<TracedBytes> writer(bytes);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t begin = i;
        const char32_t c = NextUtf16Char(text, i);
        bytes.Piece(begin, i, writer.Write(c) == FoldClass::Mark ? PieceRole::Mark : PieceRole::Text);
    }
    return traced;
}

PieceSpan TracedFold::SpanOf(std::size_t at, std::size_t size) const {
    std::uint32_t last = PieceOfByte[at + size - 1];
    while (last + 1 < Pieces.size() && Pieces[last + 1].Role == PieceRole::Mark)
        ++last;
    return {PieceOfByte[at], last};
}

std::string FoldTypedText(std::string_view typed) {
    std::string folded;
    {
        FoldedBytes bytes(folded, typed.size());
        FoldWriter<FoldedBytes> writer(bytes);
        for (std::size_t i = 0; i < typed.size();) {
            const std::optional<char32_t> c = NextUtf8Char(typed, i);
            writer.Write(c ? *c : Windows1252Char(static_cast<unsigned char>(typed[i++])));
        }
    }
    return folded;
}

} // namespace mirtovan
