#include "RtfReader.h"

#include "RtfCodePages.h"
#include "RtfDocumentBuilder.h"
#include "RtfError.h"
#include "RtfKeywords.h"
#include "RtfState.h"
#include "RtfStrings.h"
#include "RtfTables.h"
#include "RtfTextWords.h"
#include "RtfTokenizer.h"

#include <QString>
#include <QTextCursor>

#include <algorithm>
#include <vector>

namespace {

// Deeper nesting than this is no document anyone writes; it only costs memory.
constexpr std::size_t MaxGroupDepth = 512;

// Where the text of a group goes.
enum class Destination { Text, Skip, FontTable, ColorTable, ListDefinition };

struct Group {
    RtfCharState chars;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // \ucN: fallback characters that follow each \uN
};

// Undo and layout see the whole insertion as one edit.
class EditBlock {
public:
    explicit EditBlock(QTextCursor& cursor) : FCursor(cursor) { FCursor.beginEditBlock(); }
    ~EditBlock() { FCursor.endEditBlock(); }
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

private:
    QTextCursor& FCursor;
};

int Clamp(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// The code page that \ansi, \mac, \pc or \pca gives the document; 0 for other words.
int CharacterSetCodePage(RtfKeyword keyword) {
    switch (keyword) {
    case RtfKeyword::Ansi:
        return 1252;
    case RtfKeyword::Mac:
        return 10000;
    case RtfKeyword::Pc:
        return 437;
    case RtfKeyword::Pca:
        return 850;
    default:
        return 0;
    }
}

class RtfReader {
public:
    RtfReader(QTextCursor& cursor) : FBuilder(cursor, FTables) {}

    void Read(QByteArrayView rtf);

private:
    void ReadTokens(RtfTokenizer& tokenizer);
    void OpenGroup();
    void CloseGroup();
    void Word(const RtfToken& token, RtfTokenizer& tokenizer);
    bool Skipped(RtfKeyword keyword);
    bool StartDestination(RtfKeyword keyword);
    bool CommonWord(RtfKeyword keyword, const RtfToken& token);
    void DestinationWord(RtfKeyword keyword, const RtfToken& token);
    void FontTableWord(RtfKeyword keyword, const RtfToken& token);
    void ColorTableWord(RtfKeyword keyword, const RtfToken& token);
    void TextWord(RtfKeyword keyword, const RtfToken& token);
    void Symbol(unsigned char symbol);
    void Bytes(std::string_view bytes);
    void TextBytes(std::string_view bytes);
    void FontTableBytes(std::string_view bytes);
    void Unicode(int code);
    void Char(char16_t c);
    void EndFontEntry();
    void EndColorEntry();
    Group& Top() { return FGroups.back(); }

    RtfTables FTables;
    RtfDocumentBuilder FBuilder;
    std::vector<Group> FGroups;
    RtfParagraphState FParagraph;
    bool FFinished = false;
    bool FIgnorableDestination = false; // after \*
    int FSkipCount = 0;                 // fallback characters still to skip after \uN

    // The font table entry being read.
    int FFontNumber = 0;
    int FFontCharset = -1;
    int FFontCodePage = -1;
    QByteArray FFontName;
    CodePageDecoder FNameDecoder;
    // The colour table entry being read.
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;
};

void RtfReader::Read(QByteArrayView rtf) {
    qsizetype start = 0;
    while (start < rtf.size() && QChar::isSpace(static_cast<unsigned char>(rtf[start])))
        ++start;
    if (!rtf.sliced(start).startsWith("{\\rtf"))
        throw RtfError(SNotRtf);

    RtfTokenizer tokenizer(rtf.sliced(start));
    try {
        ReadTokens(tokenizer);
    } catch (const RtfError&) {
        FBuilder.Finish(FParagraph);
        throw;
    }
    FBuilder.Finish(FParagraph);
    if (!FFinished)
        throw RtfError(QString::fromUtf8(SUnclosedGroups).arg(FGroups.size()).toStdString());
}

void RtfReader::ReadTokens(RtfTokenizer& tokenizer) {
    while (!FFinished) {
        const RtfToken token = tokenizer.Next();
        switch (token.kind) {
        case RtfTokenKind::End:
            return;
        case RtfTokenKind::GroupStart:
            OpenGroup();
            break;
        case RtfTokenKind::GroupEnd:
            CloseGroup();
            break;
        case RtfTokenKind::ControlWord:
            Word(token, tokenizer);
            break;
        case RtfTokenKind::ControlSymbol:
            Symbol(token.byte);
            break;
        case RtfTokenKind::HexByte: {
            const char byte = static_cast<char>(token.byte);
            Bytes(std::string_view(&byte, 1));
            break;
        }
        case RtfTokenKind::Text:
            Bytes(token.word);
            break;
        }
    }
}

void RtfReader::OpenGroup() {
    if (FGroups.size() >= MaxGroupDepth)
        throw RtfError(QString::fromUtf8(STooDeep).arg(MaxGroupDepth).toStdString());
    FGroups.push_back(FGroups.empty() ? Group() : Top());
    FIgnorableDestination = false;
    FSkipCount = 0;
}

void RtfReader::CloseGroup() {
    if (FGroups.empty())
        return;
    const Destination closing = Top().destination;
    FGroups.pop_back();
    FIgnorableDestination = false;
    FSkipCount = 0;
    if (closing == Destination::FontTable && !FFontName.isEmpty())
        EndFontEntry(); // an entry group may lack its closing semicolon
    if (FGroups.empty())
        FFinished = true; // anything after the document's closing brace is ignored
}

void RtfReader::Word(const RtfToken& token, RtfTokenizer& tokenizer) {
    if (FGroups.empty())
        return;
    const RtfKeyword keyword = FindRtfKeyword(token.word);
    if (keyword == RtfKeyword::Bin) { // binary data is skipped wherever it appears
        tokenizer.SkipBinary(token.parameter);
        return;
    }
    if (Skipped(keyword) || StartDestination(keyword) || CommonWord(keyword, token))
        return;
    DestinationWord(keyword, token);
}

// Whether the word is dropped: it stands in for the character of a \uN, it starts an ignorable
// destination this reader does not read (which is then skipped), or it is in a skipped one.
bool RtfReader::Skipped(RtfKeyword keyword) {
    if (FSkipCount > 0) {
        --FSkipCount;
        return true;
    }
    if (FIgnorableDestination) {
        FIgnorableDestination = false;
        if (keyword != RtfKeyword::ListDefinition && keyword != RtfKeyword::NestTableProperties) {
            Top().destination = Destination::Skip;
            return true;
        }
    }
    return Top().destination == Destination::Skip;
}

// Whether the word starts a destination, which then holds for the rest of the group.
bool RtfReader::StartDestination(RtfKeyword keyword) {
    Destination& destination = Top().destination;
    switch (keyword) {
    case RtfKeyword::SkippedDestination:
        destination = Destination::Skip;
        return true;
    case RtfKeyword::FontTable:
        destination = Destination::FontTable;
        return true;
    case RtfKeyword::ColorTable:
        destination = Destination::ColorTable;
        return true;
    case RtfKeyword::ListDefinition:
        destination = Destination::ListDefinition;
        return true;
    case RtfKeyword::NestTableProperties:
        return true; // read as the text it sits in: some writers put the cells' text inside
    default:
        return false;
    }
}

// Whether the word is one that acts alike in every destination: a Unicode character, the
// fallback length of the group's Unicode characters, the document's code page or default font.
bool RtfReader::CommonWord(RtfKeyword keyword, const RtfToken& token) {
    if (const int codePage = CharacterSetCodePage(keyword)) {
        FTables.SetCodePage(codePage);
        return true;
    }
    switch (keyword) {
    case RtfKeyword::Unicode:
        if (token.hasParameter) {
            Unicode(token.parameter);
            FSkipCount = Top().unicodeSkip;
        }
        return true;
    case RtfKeyword::UnicodeSkip:
        Top().unicodeSkip = Clamp(token.parameter, 0, 255);
        return true;
    case RtfKeyword::AnsiCodePage:
        if (token.parameter > 0)
            FTables.SetCodePage(token.parameter);
        return true;
    case RtfKeyword::DefaultFont:
        FTables.SetDefaultFont(token.parameter);
        return true;
    default:
        return false;
    }
}

void RtfReader::DestinationWord(RtfKeyword keyword, const RtfToken& token) {
    switch (Top().destination) {
    case Destination::FontTable:
        FontTableWord(keyword, token);
        return;
    case Destination::ColorTable:
        ColorTableWord(keyword, token);
        return;
    case Destination::ListDefinition:
    case Destination::Text:
        TextWord(keyword, token);
        return;
    case Destination::Skip:
        return;
    }
}

void RtfReader::FontTableWord(RtfKeyword keyword, const RtfToken& token) {
    if (keyword == RtfKeyword::Font)
        FFontNumber = token.parameter;
    else if (keyword == RtfKeyword::FontCharset)
        FFontCharset = token.parameter;
    else if (keyword == RtfKeyword::FontCodePage)
        FFontCodePage = token.parameter;
}

void RtfReader::ColorTableWord(RtfKeyword keyword, const RtfToken& token) {
    int* const component = keyword == RtfKeyword::Red     ? &FRed
                           : keyword == RtfKeyword::Green ? &FGreen
                           : keyword == RtfKeyword::Blue  ? &FBlue
                                                          : nullptr;
    if (!component)
        return;
    *component = Clamp(token.parameter, 0, 255);
    FColorGiven = true;
}

void RtfReader::TextWord(RtfKeyword keyword, const RtfToken& token) {
    Group& group = Top();
    RtfTextTarget target{group.chars, FParagraph, FBuilder, group.destination == Destination::Text};
    ApplyTextWord(keyword, token, target);
}

void RtfReader::Symbol(unsigned char symbol) {
    if (FGroups.empty())
        return;
    if (symbol == '*') {
        FIgnorableDestination = true;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}': {
        const char byte = static_cast<char>(symbol);
        Bytes(std::string_view(&byte, 1));
        return;
    }
    default:
        break;
    }
    if (FSkipCount > 0) {
        --FSkipCount;
        return;
    }
    switch (symbol) {
    case '~':
        Char(u'\u00A0');
        break;
    case '_':
        Char(u'\u2011');
        break;
    case '\n':
    case '\r':
        if (Top().destination == Destination::Text)
            FBuilder.EndParagraph(FParagraph, Top().chars);
        break;
    default:
        break; // \- (optional hyphen), \: and the like show nothing
    }
}

void RtfReader::Bytes(std::string_view bytes) {
    if (FGroups.empty())
        return;
    FIgnorableDestination = false;
    if (FSkipCount > 0) {
        const auto skipped = std::min<std::size_t>(FSkipCount, bytes.size());
        FSkipCount -= static_cast<int>(skipped);
        bytes.remove_prefix(skipped);
    }
    switch (Top().destination) {
    case Destination::Text:
        TextBytes(bytes);
        break;
    case Destination::FontTable:
        FontTableBytes(bytes);
        break;
    case Destination::ColorTable:
        for (char c : bytes)
            if (c == ';')
                EndColorEntry();
        break;
    case Destination::ListDefinition:
    case Destination::Skip:
        break;
    }
}

// Plain bytes go in as they are, a tab character as a tab; other control characters are junk and
// dropped.
void RtfReader::TextBytes(std::string_view bytes) {
    const RtfCharState& chars = Top().chars;
    while (!bytes.empty()) {
        const auto printable = std::find_if(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20;
        });
        const auto length = static_cast<std::size_t>(printable - bytes.begin());
        FBuilder.AppendBytes(QByteArrayView(bytes.data(), length), chars);
        if (length < bytes.size() && bytes[length] == '\t')
            FBuilder.AppendText(u"\t", chars);
        bytes.remove_prefix(std::min(length + 1, bytes.size()));
    }
}

// A font's name, up to the semicolon that ends its entry.
void RtfReader::FontTableBytes(std::string_view bytes) {
    for (char c : bytes) {
        if (c == ';')
            EndFontEntry();
        else
            FFontName.append(c);
    }
}

void RtfReader::Unicode(int code) {
    if (Top().destination != Destination::Text)
        return;
    if (code < 0 && code >= -32768)
        code += 65536; // RTF writes code units above 32767 as negative numbers
    if (code < 0 || code > 0x10FFFF) {
        Char(QChar::ReplacementCharacter);
        return;
    }
    if (code < 0x20) { // control characters are junk, but for the tab
        if (code == '\t')
            Char(u'\t');
        return;
    }
    const char32_t c = static_cast<char32_t>(code);
    if (c > 0xFFFF) {
        const char16_t units[] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
        FBuilder.AppendText(QStringView(units, 2), Top().chars);
        return;
    }
    Char(static_cast<char16_t>(c));
}

void RtfReader::Char(char16_t c) {
    if (Top().destination == Destination::Text)
        FBuilder.AppendText(QStringView(&c, 1), Top().chars);
}

void RtfReader::EndFontEntry() {
    RtfFont font;
    font.charset = FFontCharset;
    font.codePage = FFontCodePage;
    // The name of a font of another script is spelt in that script's code page; a Western
    // (ANSI) font's name is spelt in the document's, and so is a symbol font's, whose text bytes
    // are glyph numbers rather than letters.
    const int codePage = FTables.CodePageOfFont(&font);
    const bool spelledAsDocument =
        codePage == SymbolCodePage || (font.codePage <= 0 && font.charset == 0);
    font.family =
        FNameDecoder.Decode(spelledAsDocument ? FTables.DocumentCodePage() : codePage, FFontName)
            .trimmed();
    FTables.AddFont(FFontNumber, font);
    FFontName.clear();
    FFontCharset = -1;
    FFontCodePage = -1;
}

void RtfReader::EndColorEntry() {
    FTables.AddColor(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
}

} // namespace

void ReadRtf(QByteArrayView rtf, QTextCursor& cursor) {
    EditBlock edit(cursor);
    RtfReader reader(cursor);
    reader.Read(rtf);
}
