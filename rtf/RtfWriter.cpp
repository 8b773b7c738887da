/*
 * Turns a text document into RTF bytes in code page 1251. WriteRtf walks the blocks once, and each
 * becomes a \pard with its paragraph attributes, then its runs, then \par. One Tables object
 * serves all the paragraphs and grows as their formats are met, handing out the indices that the
 * runs carry. For that reason the body is built in its own buffer, and the tables are written
 * ahead of it once they are complete. The item counts of lists are shared between paragraphs in
 * the same way.
 */
#include "RtfWriter.h"

#include "RtfState.h"
#include "RtfTextEncoder.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace {

// Character attributes as RTF writes them, with fonts and colours as table indices.
using RunAttributes = RtfCharState;

// The font and colour tables, filled as the document's formats are met.
class Tables {
public:
    explicit Tables(const QFont& defaultFont) : FDefaultFont(defaultFont) {
        // The default font must be the first one added: \deff0 in the header and \f0 in the list
        // markers refer to it by index 0.
        FontIndex(defaultFont.family());
    }

    RunAttributes AttributesOf(const QTextCharFormat& format) {
        RunAttributes run;
        const QStringList families = format.fontFamilies().toStringList();
        run.font =
            FontIndex(families.isEmpty() || families.first().isEmpty() ? FDefaultFont.family()
                                                                       : families.first());
        run.halfPoints = HalfPointsOf(format);
        // RTF has only bold or not bold, so DemiBold and heavier weights count as bold.
        run.bold = format.fontWeight() >= QFont::DemiBold;
        run.italic = format.fontItalic();
        run.underline = format.fontUnderline();
        run.strike = format.fontStrikeOut();
        // Without a brush of its own the run keeps colour 0, the automatic one.
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            run.color = ColorIndex(format.foreground().color());
        const auto alignment = format.verticalAlignment();
        run.vertical = alignment == QTextCharFormat::AlignSuperScript ? 1
                       : alignment == QTextCharFormat::AlignSubScript ? -1
                                                                      : 0;
        return run;
    }

    void Write(QByteArray& out) const {
        out.append("{\\fonttbl");
        for (qsizetype i = 0; i < FFonts.size(); ++i) {
            // Every font is declared Cyrillic (charset 204), the code page of the text.
            out.append("{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 ");
            // A semicolon ends a font entry, so it is taken out of the name. This works on a copy,
            // and the stored family stays as it is.
            QString name = FFonts[i];
            AppendRtfText(out, name.remove(u';'));
            out.append(";}");
        }
        // The lone semicolon is the empty entry 0, the automatic colour, so FColors[0] is written
        // as entry 1.
        out.append("}\n{\\colortbl ;");
        for (const QColor& color : FColors)
            out.append("\\red" + QByteArray::number(color.red()) + "\\green" +
                       QByteArray::number(color.green()) + "\\blue" +
                       QByteArray::number(color.blue()) + ";");
        out.append("}\n");
    }

private:
    // A point size wins over a pixel size, and the default font steps in when the format has
    // neither. Pixels count as 96 to the inch: 16 pixels * 0.75 = 12 pt, which gives 24.
    int HalfPointsOf(const QTextCharFormat& format) const {
        qreal points = 0;
        if (format.hasProperty(QTextFormat::FontPointSize))
            points = format.fontPointSize();
        else if (format.hasProperty(QTextFormat::FontPixelSize))
            points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
        else if (FDefaultFont.pointSizeF() > 0)
            points = FDefaultFont.pointSizeF();
        else
            points = FDefaultFont.pixelSize() * 0.75;
        // The lower limit keeps \fs0 out of the output, which RtfTextWords would take for 12 pt.
        return std::max(2, qRound(points * 2));
    }

    int FontIndex(const QString& family) {
        const auto found = FFontIndices.constFind(family);
        if (found != FFontIndices.constEnd())
            return found.value();
        FFonts.append(family);
        // The family is already appended, so its index is the size less one: the second family
        // gets 1.
        return FFontIndices[family] = int(FFonts.size()) - 1;
    }

    int ColorIndex(const QColor& color) {
        // The key leaves out the alpha channel, which the colour table cannot hold, so colours
        // that differ only in opacity share an entry.
        const QRgb rgb = color.rgb();
        const auto found = FColorIndices.constFind(rgb);
        if (found != FColorIndices.constEnd())
            return found.value();
        FColors.append(color);
        return FColorIndices[rgb] = int(FColors.size()); // index 0 is the automatic colour
    }

    QFont FDefaultFont;
    QHash<QString, int> FFontIndices;
    QStringList FFonts;
    QHash<QRgb, int> FColorIndices;
    QList<QColor> FColors;
};

void AppendNumber(QByteArray& out, const char* word, int value) {
    out.append(word);
    out.append(QByteArray::number(value));
}

void AppendAttributes(QByteArray& out, const RunAttributes& run) {
    // \plain clears what the run before it set, so below only the attributes that are on need a
    // word. It resets font and size as well, which is why these two are written every time.
    AppendNumber(out, "\\plain\\f", run.font);
    AppendNumber(out, "\\fs", run.halfPoints);
    if (run.bold)
        out.append("\\b");
    if (run.italic)
        out.append("\\i");
    if (run.underline)
        out.append("\\ul");
    if (run.strike)
        out.append("\\strike");
    if (run.color > 0)
        AppendNumber(out, "\\cf", run.color);
    if (run.vertical != 0)
        out.append(run.vertical > 0 ? "\\super" : "\\sub");
    // The space ends the last control word. Without it a run starting with 5 after \fs24 would be
    // read as \fs245.
    out.append(' ');
}

int TwipsOf(qreal pixels) {
    return qRound(pixels * 15); // 96 pixels to the inch, 1440 twips to the inch
}

// The list as WordPad writes it: the bullet or number as plain text for readers without lists,
// then the list's description.
void AppendListItem(QByteArray& out, const QTextList& list, int number) {
    const auto style = list.format().style();
    // Only ListDecimal is written with numbers; the other styles come out as bullets.
    const bool numbered = style == QTextListFormat::ListDecimal;
    if (numbered) {
        AppendNumber(out, "{\\pntext\\f0 ", number);
        out.append(".\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent0{\\pntxta .}}");
    } else {
        out.append("{\\pntext\\f0\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}");
    }
}

void AppendParagraphAttributes(QByteArray& out, const QTextBlock& block, const QTextDocument& doc,
                               QHash<const QTextList*, int>& listNumbers) {
    const QTextBlockFormat format = block.blockFormat();
    out.append("\\pard");
    int left = TwipsOf(format.leftMargin() + format.indent() * doc.indentWidth());
    int first = TwipsOf(format.textIndent());
    if (const QTextList* list = block.textList()) {
        // A list met for the first time starts from 0 and is raised before use, so its first item
        // is 1. The count is kept for each list, so it goes on after paragraphs that stand between
        // the items.
        AppendListItem(out, *list, ++listNumbers[list]);
        // The list's indent adds to the block's own: one level at an indent width of 40 pixels
        // adds 600 twips.
        left += TwipsOf(list->format().indent() * doc.indentWidth());
        // This replaces the block's own text indent; 360 twips are a quarter of an inch.
        first = -360; // the bullet hangs to the left of the text
    }
    // Here and below zeros are left out, since \pard has already reset the measures to 0.
    if (left != 0)
        AppendNumber(out, "\\li", left);
    if (first != 0)
        AppendNumber(out, "\\fi", first);
    if (const int right = TwipsOf(format.rightMargin()); right != 0)
        AppendNumber(out, "\\ri", right);
    if (const int before = TwipsOf(format.topMargin()); before != 0)
        AppendNumber(out, "\\sb", before);
    if (const int after = TwipsOf(format.bottomMargin()); after != 0)
        AppendNumber(out, "\\sa", after);
    // Left alignment writes no word, as \pard restores it too.
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out.append("\\qc");
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        out.append("\\qr");
    else if (alignment & Qt::AlignJustify)
        out.append("\\qj");
}

void AppendParagraph(QByteArray& out, const QTextBlock& block, const QTextDocument& doc,
                     Tables& tables, QHash<const QTextList*, int>& listNumbers) {
    AppendParagraphAttributes(out, block, doc, listNumbers);
    bool first = true;
    RunAttributes current;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const RunAttributes run = tables.AttributesOf(fragment.charFormat());
        // Neighbouring fragments can differ in Qt properties that RunAttributes does not hold;
        // they then go on under the words already written.
        if (first || run != current)
            AppendAttributes(out, run);
        first = false;
        current = run;
        AppendRtfText(out, fragment.text());
    }
    if (first) // an empty line keeps the size of its paragraph mark
        AppendAttributes(out, tables.AttributesOf(block.charFormat()));
    out.append("\\par\n");
}

} // namespace

QByteArray WriteRtf(const QTextDocument& document) {
    Tables tables(document.defaultFont());
    QByteArray body;
    // Even an empty document has one block, which without this test would be written as an empty
    // paragraph.
    if (!document.isEmpty()) {
        QHash<const QTextList*, int> listNumbers;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            AppendParagraph(body, block, document, tables, listNumbers);
    }
    QByteArray out("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\\uc1\n");
    tables.Write(out);
    out.append(body);
    out.append("}\n");
    return out;
}
