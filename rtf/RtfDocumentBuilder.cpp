#include "RtfDocumentBuilder.h"

#include "RtfTables.h"

#include <QFontMetrics>
#include <QTextBlockFormat>
#include <QTextList>
#include <QTextListFormat>

#include <algorithm>

namespace {

// Bullets look the same in one list or several; numbering starts anew after this many items.
constexpr int MaxListItems = 100;

// RTF measures in twips; the document's margins are in pixels at 96 dots per inch.
qreal PixelsOfTwips(int twips) {
    return twips / 15.0;
}

QTextListFormat::Style ListStyleOf(RtfListKind kind) {
    switch (kind) {
    case RtfListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case RtfListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case RtfListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case RtfListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case RtfListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    case RtfListKind::Bullet:
    case RtfListKind::None:
        break;
    }
    return QTextListFormat::ListDisc;
}

// The character format of a list item's block, from which Qt draws the item's marker one space
// of that format before the text: the number, or a disc a third of the format's line spacing
// wide. A hanging indent puts the marker at the first line's indent, `hanging` pixels before
// the text, as word processors do; the space is stretched to fill what the marker leaves of
// that. Only the width of the space changes, so the marker keeps the size and height of the
// item's text.
QTextCharFormat MarkerFormat(QTextCharFormat format, const QString& number, qreal hanging) {
    const QFontMetrics metrics(format.font());
    const qreal marker =
        number.isEmpty() ? metrics.lineSpacing() / 3 : metrics.horizontalAdvance(number);
    const qreal space = metrics.horizontalAdvance(u' ');
    if (space > 0 && hanging > marker + space)
        format.setFontStretch(std::min(qRound(100 * (hanging - marker) / space), 4000));
    return format;
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextCursor& cursor, const RtfTables& tables)
    : FCursor(cursor), FTables(tables) {}

void RtfDocumentBuilder::AppendBytes(QByteArrayView bytes, const RtfCharState& state) {
    if (bytes.isEmpty())
        return;
    StartRun(state);
    FRunBytes.append(bytes);
}

void RtfDocumentBuilder::AppendText(QStringView text, const RtfCharState& state) {
    if (text.isEmpty())
        return;
    StartRun(state);
    DecodeBytes();
    FRunText.append(text);
}

void RtfDocumentBuilder::EndParagraph(const RtfParagraphState& paragraph,
                                      const RtfCharState& state) {
    StartParagraphIfPending();
    InsertRun();
    ApplyParagraph(paragraph, state);
    FBreakPending = true;
    FParagraphHasText = false;
}

void RtfDocumentBuilder::Finish(const RtfParagraphState& paragraph) {
    InsertRun();
    if (FParagraphHasText)
        ApplyParagraph(paragraph, FRunState);
}

void RtfDocumentBuilder::StartRun(const RtfCharState& state) {
    StartParagraphIfPending();
    FParagraphHasText = true;
    if (state == FRunState)
        return;
    InsertRun();
    FRunState = state;
}

void RtfDocumentBuilder::StartParagraphIfPending() {
    if (!FBreakPending)
        return;
    FBreakPending = false;
    FCursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void RtfDocumentBuilder::DecodeBytes() {
    if (FRunBytes.isEmpty())
        return;
    QString text = FDecoder.Decode(FTables.CodePageOf(FRunState), FRunBytes);
    // A code page may map a byte to a control character (IBM 437 maps 0x7F to U+001A); like
    // control bytes in the text, those are dropped, but for the tab.
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    FRunText.append(text);
    FRunBytes.clear();
}

void RtfDocumentBuilder::InsertRun() {
    DecodeBytes();
    if (FRunText.isEmpty())
        return;
    FCursor.insertText(FRunText, FTables.FormatOf(FRunState));
    FRunText.clear();
}

void RtfDocumentBuilder::ApplyParagraph(const RtfParagraphState& paragraph,
                                        const RtfCharState& state) {
    QTextBlockFormat format;
    format.setLeftMargin(PixelsOfTwips(paragraph.leftIndent));
    format.setRightMargin(PixelsOfTwips(paragraph.rightIndent));
    format.setTopMargin(PixelsOfTwips(paragraph.spaceBefore));
    format.setBottomMargin(PixelsOfTwips(paragraph.spaceAfter));
    format.setAlignment(paragraph.alignment);
    // An empty line keeps the height of its attributes.
    const bool setsCharFormat = !FParagraphHasText || paragraph.list != RtfListKind::None;
    QTextCharFormat charFormat = FTables.FormatOf(state);

    if (paragraph.list == RtfListKind::None) {
        // A hanging indent (\fi negative) is a negative first-line indent.
        format.setTextIndent(PixelsOfTwips(paragraph.firstIndent));
        // With a hanging indent, the first tab reaches the indent of the following lines.
        if (paragraph.firstIndent < 0)
            format.setTabPositions(
                {QTextOption::Tab(PixelsOfTwips(-paragraph.firstIndent), QTextOption::LeftTab)});
        FCursor.setBlockFormat(format);
        if (setsCharFormat)
            FCursor.setBlockCharFormat(charFormat);
        FList = nullptr;
        return;
    }

    // A list item's lines all start at the left indent. A hanging indent that stays within the
    // page places the marker; else the item moves right by Qt's list indent to make room for it.
    const bool hanging =
        paragraph.firstIndent < 0 && paragraph.leftIndent + paragraph.firstIndent >= 0;
    if (!hanging)
        format.setLeftMargin(format.leftMargin() + FCursor.document()->indentWidth());
    FCursor.setBlockFormat(format);
    AddToList(paragraph.list);
    if (hanging) {
        const QString number =
            paragraph.list == RtfListKind::Bullet ? QString() : FList->itemText(FCursor.block());
        charFormat = MarkerFormat(charFormat, number, PixelsOfTwips(-paragraph.firstIndent));
    }
    FCursor.setBlockCharFormat(charFormat);
}

void RtfDocumentBuilder::AddToList(RtfListKind kind) {
    // Consecutive items of one kind share a list. Qt touches every item of a list when one is
    // added, so a long list is made of lists of at most MaxListItems items, which keeps reading
    // linear.
    if (FList && FListKind == kind && FListItems < MaxListItems) {
        FList->add(FCursor.block());
        ++FListItems;
        return;
    }
    QTextListFormat listFormat;
    listFormat.setStyle(ListStyleOf(kind));
    listFormat.setIndent(0); // the items' own margins place them
    FList = FCursor.createList(listFormat);
    FListKind = kind;
    FListItems = 1;
}
