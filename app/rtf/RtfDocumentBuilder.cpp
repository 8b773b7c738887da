#include "RtfDocumentBuilder.h"

#include "RtfTables.h"

#include <QTextBlockFormat>
#include <QTextList>
#include <QTextListFormat>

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
    ApplyParagraph(paragraph);
    if (!FParagraphHasText) // an empty line keeps the height of its attributes
        FCursor.setBlockCharFormat(FTables.FormatOf(state));
    FBreakPending = true;
    FParagraphHasText = false;
}

void RtfDocumentBuilder::Finish(const RtfParagraphState& paragraph) {
    InsertRun();
    if (FParagraphHasText)
        ApplyParagraph(paragraph);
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

void RtfDocumentBuilder::ApplyParagraph(const RtfParagraphState& paragraph) {
    QTextBlockFormat format;
    format.setRightMargin(PixelsOfTwips(paragraph.rightIndent));
    format.setTopMargin(PixelsOfTwips(paragraph.spaceBefore));
    format.setBottomMargin(PixelsOfTwips(paragraph.spaceAfter));
    format.setAlignment(paragraph.alignment);
    if (paragraph.list == RtfListKind::None) {
        // A hanging indent (\fi negative) is a negative first-line indent.
        format.setLeftMargin(PixelsOfTwips(paragraph.leftIndent));
        format.setTextIndent(PixelsOfTwips(paragraph.firstIndent));
        // With a hanging indent, the first tab reaches the indent of the following lines.
        if (paragraph.firstIndent < 0)
            format.setTabPositions(
                {QTextOption::Tab(PixelsOfTwips(-paragraph.firstIndent), QTextOption::LeftTab)});
    }
    FCursor.setBlockFormat(format);

    if (paragraph.list == RtfListKind::None) {
        FList = nullptr;
        return;
    }
    // The list's own indent places the bullet; consecutive items of one kind share a list. Qt
    // touches every item of a list when one is added, so a long list is made of lists of at
    // most MaxListItems items, which keeps reading linear.
    if (FList && FListKind == paragraph.list && FListItems < MaxListItems) {
        FList->add(FCursor.block());
        ++FListItems;
        return;
    }
    QTextListFormat listFormat;
    listFormat.setStyle(ListStyleOf(paragraph.list));
    listFormat.setIndent(1);
    FList = FCursor.createList(listFormat);
    FListKind = paragraph.list;
    FListItems = 1;
}
