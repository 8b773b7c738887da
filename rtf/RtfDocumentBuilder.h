#pragma once

#include "RtfCodePages.h"
#include "RtfState.h"

#include <QByteArray>
#include <QString>
#include <QTextCursor>

class QTextList;
class RtfTables;

// Puts what an RTF reader found into a Qt text document at a cursor. Text is gathered into runs
// of equal attributes and inserted run by run; a paragraph's attributes are applied when the
// paragraph ends, as RTF defines them by what is in force at its \par.
class RtfDocumentBuilder {
public:
    RtfDocumentBuilder(QTextCursor& cursor, const RtfTables& tables);

    // Bytes in the code page of the attributes' font.
    void AppendBytes(QByteArrayView bytes, const RtfCharState& state);
    void AppendText(QStringView text, const RtfCharState& state);
    void EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& state);
    // Ends the document: inserts pending text and formats an unterminated last paragraph.
    void Finish(const RtfParagraphState& paragraph);

private:
    void StartRun(const RtfCharState& state);
    void StartParagraphIfPending();
    void DecodeBytes();
    void InsertRun();
    void ApplyParagraph(const RtfParagraphState& paragraph, const RtfCharState& state);
    void AddToList(RtfListKind kind);

    QTextCursor& FCursor;
    const RtfTables& FTables;
    CodePageDecoder FDecoder;

    RtfCharState FRunState;
    QByteArray FRunBytes; // not yet decoded, they follow FRunText
    QString FRunText;

    // A paragraph ended by \par opens the next block only when something follows, so that the
    // \par closing the last paragraph leaves no empty block behind.
    bool FBreakPending = false;
    bool FParagraphHasText = false;
    QTextList* FList = nullptr; // the list the previous paragraph belongs to
    RtfListKind FListKind = RtfListKind::None;
    int FListItems = 0;
};
