/*
 * Cuts RTF bytes into tokens, one for each call to Next, which looks at the byte at FPos and hands
 * over to a reader for a control or a text run. FPos only moves forward, and each reader leaves it
 * on the first byte it has not consumed. Words and text runs are views into the input, so the
 * input must outlive the tokens. After \binN the caller must call SkipBinary before Next, or the
 * binary bytes would be read as RTF.
 */
#include "RtfTokenizer.h"

#include "RtfError.h"
#include "RtfStrings.h"

#include <climits>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfToken TokenOf(RtfTokenKind kind) {
    RtfToken token;
    token.kind = kind;
    return token;
}

bool EndsText(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

RtfToken RtfTokenizer::Next() {
    while (FPos < FInput.size()) {
        const char c = FInput[FPos];
        if (c == '\r' || c == '\n') {
            ++FPos;
            continue;
        }
        if (c == '{' || c == '}') {
            ++FPos;
            return TokenOf(c == '{' ? RtfTokenKind::GroupStart : RtfTokenKind::GroupEnd);
        }
        if (c == '\\')
            return ReadControl();
        // c is none of the bytes that end a run, so the token holds at least one byte.
        return ReadText();
    }
    return TokenOf(RtfTokenKind::End);
}

void RtfTokenizer::SkipBinary(int count) {
    if (count <= 0)
        return;
    if (count > FInput.size() - FPos) {
        // Moved to the end before the throw, so a further Next would return End.
        FPos = FInput.size();
        throw RtfError(SBinaryPastEnd);
    }
    FPos += count;
}

RtfToken RtfTokenizer::ReadControl() {
    ++FPos; // the backslash
    if (FPos >= FInput.size())
        throw RtfError(SCutInControlWord);
    const char c = FInput[FPos];
    if (IsLetter(c))
        return ReadControlWord();
    if (c == '\'')
        return ReadHexByte();
    // Any other non-letter lands here, even a line break, which after a backslash is a symbol and
    // is not dropped.
    ++FPos;
    RtfToken token = TokenOf(RtfTokenKind::ControlSymbol);
    token.byte = static_cast<unsigned char>(c);
    return token;
}

RtfToken RtfTokenizer::ReadControlWord() {
    const qsizetype start = FPos;
    while (FPos < FInput.size() && IsLetter(FInput[FPos]))
        ++FPos;
    RtfToken token = TokenOf(RtfTokenKind::ControlWord);
    token.word = std::string_view(FInput.data() + start, static_cast<size_t>(FPos - start));

    bool negative = false;
    // A minus counts only before a digit: \fi-360 gives -360, while in \b-x the word is b and -x
    // is text.
    if (FPos + 1 < FInput.size() && FInput[FPos] == '-' && IsDigit(FInput[FPos + 1])) {
        negative = true;
        ++FPos;
    }
    if (FPos < FInput.size() && IsDigit(FInput[FPos])) {
        long long value = 0;
        while (FPos < FInput.size() && IsDigit(FInput[FPos])) {
            // Growth stops past INT_MAX, so the value is at most 21474836479 and fits a long long.
            if (value <= INT_MAX)
                value = value * 10 + (FInput[FPos] - '0');
            ++FPos;
        }
        if (value > INT_MAX)
            value = INT_MAX;
        token.parameter = static_cast<int>(negative ? -value : value);
        token.hasParameter = true;
    }
    // Only one space is taken; a second one is text.
    if (FPos < FInput.size() && FInput[FPos] == ' ')
        ++FPos; // the delimiter belongs to the control word
    return token;
}

RtfToken RtfTokenizer::ReadHexByte() {
    ++FPos; // the apostrophe
    if (FInput.size() - FPos < 2) {
        FPos = FInput.size();
        throw RtfError(SCutInHexByte);
    }
    const int high = HexValue(FInput[FPos]);
    const int low = HexValue(FInput[FPos + 1]);
    if (high < 0 || low < 0) {
        // Not a hex escape after all: the symbol is dropped and what follows is read as usual.
        RtfToken token = TokenOf(RtfTokenKind::ControlSymbol);
        token.byte = '\'';
        return token;
    }
    FPos += 2;
    RtfToken token = TokenOf(RtfTokenKind::HexByte);
    // For example, \'e9 gives 14 * 16 + 9 = 233.
    token.byte = static_cast<unsigned char>(high * 16 + low);
    return token;
}

RtfToken RtfTokenizer::ReadText() {
    const qsizetype start = FPos;
    while (FPos < FInput.size() && !EndsText(FInput[FPos]))
        ++FPos;
    RtfToken token = TokenOf(RtfTokenKind::Text);
    token.word = std::string_view(FInput.data() + start, static_cast<size_t>(FPos - start));
    return token;
}
