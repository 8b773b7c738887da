#pragma once

#include "RtfKeywords.h"
#include "RtfState.h"

class RtfDocumentBuilder;
struct RtfToken;

// What the control words of a group's text act on: the group's character attributes, the
// paragraph's, and the document, which takes characters and paragraph ends only from a group
// whose text is shown (not from a list definition).
struct RtfTextTarget {
    RtfCharState& chars;
    RtfParagraphState& paragraph;
    RtfDocumentBuilder& builder;
    bool shown;
};

// Carries out a control word met in a group's text: sets a character or paragraph attribute, ends
// the paragraph or puts in a character. Words that mean nothing there are ignored.
void ApplyTextWord(RtfKeyword keyword, const RtfToken& token, RtfTextTarget& target);
