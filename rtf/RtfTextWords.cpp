/*
 * Carries out control words by table lookup: ApplyTextWord uses the keyword's number as an index
 * into an array of functions, built at compile time from the TextWords list. Attribute words only
 * change the state in the target, which takes effect when characters or a paragraph end are passed
 * to the builder. So character attributes must be set before the text they govern, while paragraph
 * attributes count as they stand at the paragraph's end.
 */
#include "RtfTextWords.h"

#include "RtfDocumentBuilder.h"
#include "RtfTokenizer.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace {

using K = RtfKeyword;
using Action = void (*)(RtfTextTarget& target, const RtfToken& token);

// \b, \b1 switch on; \b0 switches off.
bool Switch(const RtfToken& token) {
    // Negative parameters switch on too.
    return !token.hasParameter || token.parameter != 0;
}

// Indents and spacing beyond 22 inches are no layout at all; they are cut to that.
int Twips(const RtfToken& token) {
    // That is 22 * 1440 twips: \li40000 becomes 31680 and \fi-40000 becomes -31680. A word without
    // a parameter gives 0.
    constexpr int Limit = 31680;
    return std::clamp(token.parameter, -Limit, Limit);
}

// With the member pointer as a template argument, each field gets a plain function of the Action
// type that the table can hold.
template <bool RtfCharState::*Flag> void SetFlag(RtfTextTarget& target, const RtfToken& token) {
    target.chars.*Flag = Switch(token);
}

template <int Vertical> void SetVertical(RtfTextTarget& target, const RtfToken&) {
    target.chars.vertical = Vertical;
}

template <int RtfParagraphState::*Measure>
void SetTwips(RtfTextTarget& target, const RtfToken& token) {
    target.paragraph.*Measure = Twips(token);
}

template <Qt::AlignmentFlag Alignment> void Align(RtfTextTarget& target, const RtfToken&) {
    target.paragraph.alignment = Alignment;
}

template <RtfListKind Kind> void SetList(RtfTextTarget& target, const RtfToken&) {
    target.paragraph.list = Kind;
}

template <char16_t Character> void Put(RtfTextTarget& target, const RtfToken&) {
    // A template argument has no address, so the character is copied into a variable the view can
    // point at.
    const char16_t character = Character;
    if (target.shown)
        target.builder.AppendText(QStringView(&character, 1), target.chars);
}

void SetFont(RtfTextTarget& target, const RtfToken& token) {
    // A missing or negative number selects font 0, since -1 is kept for the document's default
    // font.
    target.chars.font = std::max(token.parameter, 0);
}

void SetFontSize(RtfTextTarget& target, const RtfToken& token) {
    // A missing, zero or negative size gives 12 pt; the others are held between 1 and 1638 pt, so
    // \fs1 becomes 2.
    target.chars.halfPoints = token.parameter > 0 ? std::clamp(token.parameter, 2, 3276) : 24;
}

void SetColor(RtfTextTarget& target, const RtfToken& token) {
    target.chars.color = std::max(token.parameter, 0);
}

void EndUnderline(RtfTextTarget& target, const RtfToken&) {
    target.chars.underline = false;
}

void ResetChars(RtfTextTarget& target, const RtfToken&) {
    // This also returns the font to -1 and the size to 24 half-points.
    target.chars = RtfCharState();
}

void ResetParagraph(RtfTextTarget& target, const RtfToken&) {
    target.paragraph = RtfParagraphState();
}

// \row ends up here too, and \cell puts in a tab, so a table row becomes one paragraph with its
// cells separated by tabs.
void EndParagraph(RtfTextTarget& target, const RtfToken&) {
    if (target.shown)
        target.builder.EndParagraph(target.paragraph, target.chars);
}

// \pnlvlbody numbers the list unless a numbering style is already chosen.
void NumberList(RtfTextTarget& target, const RtfToken&) {
    // A style word that comes later overwrites the Decimal set here and one that came earlier is
    // kept, so the two may stand in either order.
    RtfListKind& list = target.paragraph.list;
    if (list == RtfListKind::None || list == RtfListKind::Bullet)
        list = RtfListKind::Decimal;
}

struct TextWord {
    RtfKeyword keyword;
    Action action;
};

// The order of entries does not matter as long as each keyword stands here once; of two entries
// for one keyword the later would win.
constexpr TextWord TextWords[] = {
    {K::Font, SetFont},
    {K::FontSize, SetFontSize},
    {K::Bold, SetFlag<&RtfCharState::bold>},
    {K::Italic, SetFlag<&RtfCharState::italic>},
    {K::Underline, SetFlag<&RtfCharState::underline>},
    {K::UnderlineNone, EndUnderline},
    {K::Strike, SetFlag<&RtfCharState::strike>},
    {K::ColorIndex, SetColor},
    {K::Superscript, SetVertical<1>},
    {K::Subscript, SetVertical<-1>},
    {K::NoSuperSub, SetVertical<0>},
    {K::Plain, ResetChars},
    {K::ParagraphDefault, ResetParagraph},
    {K::Paragraph, EndParagraph},
    {K::Row, EndParagraph},
    {K::LeftIndent, SetTwips<&RtfParagraphState::leftIndent>},
    {K::RightIndent, SetTwips<&RtfParagraphState::rightIndent>},
    {K::FirstIndent, SetTwips<&RtfParagraphState::firstIndent>},
    {K::SpaceBefore, SetTwips<&RtfParagraphState::spaceBefore>},
    {K::SpaceAfter, SetTwips<&RtfParagraphState::spaceAfter>},
    {K::AlignLeft, Align<Qt::AlignLeft>},
    {K::AlignRight, Align<Qt::AlignRight>},
    {K::AlignCenter, Align<Qt::AlignHCenter>},
    {K::AlignJustify, Align<Qt::AlignJustify>},
    {K::ListBullet, SetList<RtfListKind::Bullet>},
    {K::ListBody, NumberList},
    {K::ListDecimal, SetList<RtfListKind::Decimal>},
    {K::ListLowerAlpha, SetList<RtfListKind::LowerAlpha>},
    {K::ListUpperAlpha, SetList<RtfListKind::UpperAlpha>},
    {K::ListLowerRoman, SetList<RtfListKind::LowerRoman>},
    {K::ListUpperRoman, SetList<RtfListKind::UpperRoman>},
    {K::Tab, Put<u'\t'>},
    {K::Cell, Put<u'\t'>},
    {K::Line, Put<QChar::LineSeparator>},
    {K::Bullet, Put<u'\u2022'>},
    {K::EnDash, Put<u'\u2013'>},
    {K::EmDash, Put<u'\u2014'>},
    {K::LeftQuote, Put<u'\u2018'>},
    {K::RightQuote, Put<u'\u2019'>},
    {K::LeftDoubleQuote, Put<u'\u201C'>},
    {K::RightDoubleQuote, Put<u'\u201D'>},
    {K::EnSpace, Put<u'\u2002'>},
    {K::EmSpace, Put<u'\u2003'>},
};

// The action of every keyword, found by its number; null for words that mean nothing in text.
constexpr std::array<Action, static_cast<std::size_t>(K::Count)> ActionsByKeyword = [] {
    // The braces set every action to null, so keywords absent from TextWords stay null.
    std::array<Action, static_cast<std::size_t>(K::Count)> actions{};
    for (const TextWord& word : TextWords)
        actions[static_cast<std::size_t>(word.keyword)] = word.action;
    return actions;
}();

} // namespace

void ApplyTextWord(RtfKeyword keyword, const RtfToken& token, RtfTextTarget& target) {
    // The index is not checked: the keyword must be below K::Count.
    if (const Action action = ActionsByKeyword[static_cast<std::size_t>(keyword)])
        action(target, token);
}
