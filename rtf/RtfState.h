#pragma once

#include <Qt>

// Character attributes in force at a point of an RTF document; each group keeps its own copy.
struct RtfCharState {
    int font = -1;       // number in the font table; -1 is the document's default font
    int halfPoints = 24; // \fsN
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;    // index into the colour table; 0 is the automatic colour
    int vertical = 0; // 1 superscript, -1 subscript

    bool operator==(const RtfCharState&) const = default;
};

enum class RtfListKind { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

// Paragraph attributes, in twips as RTF gives them. They last until \pard resets them.
struct RtfParagraphState {
    int leftIndent = 0;  // \li
    int rightIndent = 0; // \ri
    int firstIndent = 0; // \fi, negative for a hanging indent
    int spaceBefore = 0; // \sb
    int spaceAfter = 0;  // \sa
    Qt::Alignment alignment = Qt::AlignLeft;
    RtfListKind list = RtfListKind::None; // set by {\*\pn ...}
};
