#pragma once

#include "RtfState.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCharFormat>

struct RtfFont {
    QString family;
    int charset = -1;  // -1 when the entry gives none
    int codePage = -1; // \cpgN, which takes precedence over the character set; -1 when none
};

// The document-wide tables of an RTF document being read: fonts, colours and code pages, and
// the translation of character attributes into Qt's character format.
class RtfTables {
public:
    void AddFont(int number, const RtfFont& font) { FFonts.insert(number, font); }
    void AddColor(const QColor& color) { FColors.append(color); }
    void SetDefaultFont(int number) { FDefaultFont = number; }
    void SetCodePage(int codePage) { FCodePage = codePage; }
    int DocumentCodePage() const { return FCodePage; }

    // The code page that \'hh bytes are decoded by under these attributes.
    int CodePageOf(const RtfCharState& state) const;
    // The code page of a font, or the document's for none.
    int CodePageOfFont(const RtfFont* font) const;
    QTextCharFormat FormatOf(const RtfCharState& state) const;

private:
    const RtfFont* FontOf(const RtfCharState& state) const;

    QHash<int, RtfFont> FFonts;
    QList<QColor> FColors; // an invalid colour stands for the automatic one
    int FDefaultFont = 0;
    int FCodePage = 1252;
};
