/*
 * Resolves character attributes against the document's tables: the code page for decoding bytes
 * and the family in the Qt format both come from the entry FontOf finds.
 */
#include "RtfTables.h"

#include "RtfCodePages.h"

#include <QFont>

// The pointer leads into FFonts, so it holds only until the table changes.
const RtfFont* RtfTables::FontOf(const RtfCharState& state) const {
    const auto found = FFonts.constFind(state.font < 0 ? FDefaultFont : state.font);
    return found == FFonts.constEnd() ? nullptr : &found.value();
}

int RtfTables::CodePageOf(const RtfCharState& state) const {
    return CodePageOfFont(FontOf(state));
}

int RtfTables::CodePageOfFont(const RtfFont* font) const {
    if (!font)
        return FCodePage;
    // Both 0 and -1 count as no code page, and the character set decides instead.
    if (font->codePage > 0)
        return font->codePage;
    return CodePageOfCharset(font->charset, FCodePage);
}

QTextCharFormat RtfTables::FormatOf(const RtfCharState& state) const {
    QTextCharFormat format;
    if (const RtfFont* font = FontOf(state); font && !font->family.isEmpty())
        format.setFontFamilies({font->family});
    // The default 24 gives 12 pt, and 21 gives 10.5.
    format.setFontPointSize(state.halfPoints / 2.0);
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    format.setFontStrikeOut(state.strike);
    // Index 0 and indices past the table leave the foreground unset.
    if (state.color > 0 && state.color < FColors.size() && FColors[state.color].isValid())
        format.setForeground(FColors[state.color]);
    if (state.vertical != 0)
        format.setVerticalAlignment(state.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                       : QTextCharFormat::AlignSubScript);
    return format;
}
