/*
 * Translates RTF control words into the keywords the reader acts on. Two constant lists, one of
 * words with their own meaning and one of destinations to skip, are merged into a single hash
 * table on the first lookup. The table is only read after that. Matching is exact and
 * case-sensitive, and takes the word without its backslash or number: \fs24 is looked up as "fs".
 */
#include "RtfKeywords.h"

#include <unordered_map>

namespace {

using K = RtfKeyword;

struct KeywordEntry {
    std::string_view word;
    RtfKeyword keyword;
};

constexpr KeywordEntry Keywords[] = {
    {"fonttbl", K::FontTable},
    {"colortbl", K::ColorTable},
    {"pn", K::ListDefinition},
    {"nesttableprops", K::NestTableProperties},
    // The text that stands in for nested tables, which are read as such.
    {"nonesttables", K::SkippedDestination},
    // Destinations that come only after \*, for a writer that lost that mark.
    {"xmlnstbl", K::SkippedDestination},
    {"wgrffmtfilter", K::SkippedDestination},
    {"pnseclvl", K::SkippedDestination},
    {"panose", K::SkippedDestination},
    {"falt", K::SkippedDestination},
    {"bin", K::Bin},
    {"u", K::Unicode},
    {"uc", K::UnicodeSkip},
    {"ansi", K::Ansi},
    {"mac", K::Mac},
    {"pc", K::Pc},
    {"pca", K::Pca},
    {"ansicpg", K::AnsiCodePage},
    {"deff", K::DefaultFont},
    {"f", K::Font},
    {"fcharset", K::FontCharset},
    {"cpg", K::FontCodePage},
    {"fs", K::FontSize},
    {"red", K::Red},
    {"green", K::Green},
    {"blue", K::Blue},
    {"b", K::Bold},
    {"i", K::Italic},
    {"ul", K::Underline},
    {"uld", K::Underline},
    {"uldb", K::Underline},
    {"uldash", K::Underline},
    {"ulth", K::Underline},
    {"ulw", K::Underline},
    {"ulwave", K::Underline},
    {"ulnone", K::UnderlineNone},
    {"strike", K::Strike},
    {"cf", K::ColorIndex},
    {"super", K::Superscript},
    {"sub", K::Subscript},
    {"nosupersub", K::NoSuperSub},
    {"plain", K::Plain},
    {"pard", K::ParagraphDefault},
    {"par", K::Paragraph},
    {"row", K::Row},
    {"nestrow", K::Row},
    {"li", K::LeftIndent},
    {"ri", K::RightIndent},
    {"fi", K::FirstIndent},
    {"sb", K::SpaceBefore},
    {"sa", K::SpaceAfter},
    {"ql", K::AlignLeft},
    {"qr", K::AlignRight},
    {"qc", K::AlignCenter},
    {"qj", K::AlignJustify},
    {"pnlvlblt", K::ListBullet},
    {"pnlvlbody", K::ListBody},
    {"pndec", K::ListDecimal},
    {"pnlcltr", K::ListLowerAlpha},
    {"pnucltr", K::ListUpperAlpha},
    {"pnlcrm", K::ListLowerRoman},
    {"pnucrm", K::ListUpperRoman},
    {"tab", K::Tab},
    {"cell", K::Cell},
    {"nestcell", K::Cell},
    {"line", K::Line},
    {"bullet", K::Bullet},
    {"endash", K::EnDash},
    {"emdash", K::EmDash},
    {"lquote", K::LeftQuote},
    {"rquote", K::RightQuote},
    {"ldblquote", K::LeftDoubleQuote},
    {"rdblquote", K::RightDoubleQuote},
    {"enspace", K::EnSpace},
    {"emspace", K::EmSpace},
};

// Destinations whose content is not part of the text: the bullet text that stands in for a list
// (\pntext; the list itself comes from \pn), pictures, headers, metadata, styles.
constexpr std::string_view SkippedDestinations[] = {
    "pntext",       "pntxta",
    "pntxtb",       "stylesheet",
    "info",         "pict",
    "object",       "header",
    "headerl",      "headerr",
    "headerf",      "footer",
    "footerl",      "footerr",
    "footerf",      "footnote",
    "xe",           "tc",
    "txe",          "rxe",
    "listtable",    "listoverridetable",
    "revtbl",       "rsidtbl",
    "filetbl",      "pgdsctbl",
    "nonshppict",   "shp",
    "shpinst",      "fldinst",
    "themedata",    "colorschememapping",
    "latentstyles", "datastore",
    "template",     "docvar",
    "userprops",    "annotation",
    "atnid",        "atnauthor",
    "comment",      "generator",
};

using Table = std::unordered_map<std::string_view, RtfKeyword>;

// The keys are views of string literals, which live as long as the program, so the table can be
// returned and kept without copying any characters.
Table MakeTable() {
    Table table;
    // emplace leaves an existing key alone. Since these entries go in first, a word that was also
    // listed in SkippedDestinations would keep the meaning given here.
    for (const KeywordEntry& entry : Keywords)
        table.emplace(entry.word, entry.keyword);
    for (std::string_view word : SkippedDestinations)
        table.emplace(word, K::SkippedDestination);
    return table;
}

} // namespace

RtfKeyword FindRtfKeyword(std::string_view word) {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together.
    static const Table table = MakeTable();
    const auto found = table.find(word);
    // Unknown is an ordinary answer, not an error: after \* it makes the reader skip the whole
    // group, and in the font and colour tables the word has no effect.
    return found == table.end() ? RtfKeyword::Unknown : found->second;
}
