#pragma once

#include <QByteArrayView>

#include <string_view>

// One lexical element of an RTF stream.
enum class RtfTokenKind {
    GroupStart,    // {
    GroupEnd,      // }
    ControlWord,   // \word or \wordN
    ControlSymbol, // \ followed by one non-letter, e.g. \~ or \*
    HexByte,       // \'hh
    Text,          // a run of plain bytes
    End,           // end of the input
};

struct RtfToken {
    RtfTokenKind kind = RtfTokenKind::End;
    std::string_view word; // the control word's letters, or the text run
    int parameter = 0;
    bool hasParameter = false;
    unsigned char byte = 0; // the control symbol's character or the hex byte's value
};

// Splits an RTF byte stream into tokens in one forward pass. Line breaks between tokens carry
// no meaning in RTF and are dropped. Parameters beyond the int range are saturated, so huge
// numbers cost only the time to scan their digits.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView input) : FInput(input) {}

    // Throws RtfError when the input ends inside an escape.
    RtfToken Next();
    // Skips the binary data announced by \binN; throws RtfError when it runs past the end.
    void SkipBinary(int count);

private:
    RtfToken ReadControl();
    RtfToken ReadControlWord();
    RtfToken ReadHexByte();
    RtfToken ReadText();

    QByteArrayView FInput;
    qsizetype FPos = 0;
};
