/*
 * Feeds RTF, much of it short literals, to the reader and checks the Qt text document it fills:
 * text, character and paragraph formats, lists, and the errors raised for damaged input. Read()
 * runs the reader and turns a thrown RtfError into a ReadResult, so a test can check the text
 * loaded before a fault as well as the message. FormatAt() and FamilyOf() then look up formats
 * through the words that carry them. Table-driven tests come in pairs: a slot ending in _data
 * supplies rows, and Qt Test runs the slot of the same name once per row. The tests build their
 * own documents and share no state, so their order does not matter.
 */
#include "ReportDocument.h"
#include "ResourceError.h"
#include "RtfError.h"
#include "RtfReader.h"
#include "RtfResource.h"
#include "RtfWriter.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// Filled on failure too: text then holds what the reader had inserted before it threw.
struct ReadResult {
    QString text; // the document's plain text, paragraphs separated by \n
    QString error;
    // Kept apart from error, so that a failure with an empty message would still be noticed.
    bool failed = false;
};

// The caller owns the document and can inspect its blocks, lists and formats after the call. Only
// RtfError is turned into a result; another exception leaves the function.
ReadResult Read(QByteArrayView rtf, QTextDocument& document) {
    ReadResult result;
    QTextCursor cursor(&document);
    // Makes the reader append if the document already has content; in an empty one the end is also
    // the start.
    cursor.movePosition(QTextCursor::End);
    try {
        ReadRtf(rtf, cursor);
    } catch (const RtfError& error) {
        result.failed = true;
        result.error = QString::fromUtf8(error.what());
    }
    // The raw text keeps non-breaking spaces, which the plain text turns into spaces.
    result.text = document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
    return result;
}

// For tests that need the text alone: the document, with its formats, is gone on return.
ReadResult Read(QByteArrayView rtf) {
    QTextDocument document;
    return Read(rtf, document);
}

// The found cursor selects the match, and charFormat() describes the character before its
// position, here the last one of the word. Whole-word search matters: without it "on" would be
// found inside "mono". If the text is absent, a default format comes back.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text) {
    QTextCursor cursor = document.find(text, 0, QTextDocument::FindWholeWords);
    return cursor.isNull() ? QTextCharFormat() : cursor.charFormat();
}

// A format without a family of its own is shown in the document's default font, so that name
// stands in for it. The document passed must therefore be the one the format came from.
QString FamilyOf(const QTextCharFormat& format, const QTextDocument& document) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? document.defaultFont().family() : families.first();
}

} // namespace

// Qt Test calls the private slots as tests. For a slot X it first looks for X_data and, if there
// is one, calls X once for each row with the values that QFETCH picks up by column name.
class RtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void ReadsText_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("expected");
        // The space after a control word is its delimiter and not text, so "\par two" gives "two"
        // without a leading space. A \par at the very end of the document closes its paragraph
        // without leaving an empty one behind.
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1 one\\par two\\par}") << "one\ntwo";
        QTest::newRow("last paragraph without par")
            << QByteArray("{\\rtf1 one\\par two}") << "one\ntwo";
        // Only the last \par adds no paragraph: a, empty, b and empty make four paragraphs, hence
        // one trailing \n in the expected text.
        QTest::newRow("empty paragraphs kept")
            << QByteArray("{\\rtf1 a\\par\\par b\\par\\par}") << "a\n\nb\n";
        QTest::newRow("line breaks in the source ignored")
            << QByteArray("{\\rtf1 a\r\nb\\par}") << "ab";
        QTest::newRow("tab word and tab character")
            << QByteArray("{\\rtf1 \\tab a\tb}") << "\ta\tb";
        // Escaped symbols have no delimiter, unlike control words, so the spaces after them are
        // text.
        QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\\\ \\{ \\}}") << "\\ { }";
        QTest::newRow("hex in code page 1251")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0\\'ed\\'ee}")
            << QStringLiteral("Дано");
        QTest::newRow("hex in code page 1252 by default")
            << QByteArray("{\\rtf1\\ansi \\'e9}") << QStringLiteral("é");
        // The same byte, E9, appears under both fonts: \f0 has no character set and falls back to
        // the document's 1252 (é), while 204 selects 1251 (й).
        QTest::newRow("font charset picks the code page")
            << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial CYR;}}"
                          "\\f0\\'e9\\f1\\'e9}")
            << QStringLiteral("éй");
        QTest::newRow("unicode with one fallback")
            << QByteArray("{\\rtf1 \\u1044?\\u1072?}") << QStringLiteral("Да");
        // The number is a signed 16-bit value: -21504 + 65536 = 44032, which is U+AC00.
        QTest::newRow("unicode negative")
            << QByteArray("{\\rtf1 \\u-21504?}") << QStringLiteral("가");
        QTest::newRow("unicode skip two hex")
            << QByteArray("{\\rtf1\\uc2 \\u1044\\'c4\\'c4x}") << QStringLiteral("Дx");
        QTest::newRow("unicode skip zero")
            << QByteArray("{\\rtf1\\uc0 \\u1044 x}") << QStringLiteral("Дx");
        // The replacement is missing here. The skip still pending must end with the group, or it
        // would swallow the x after the brace.
        QTest::newRow("unicode skip ends at group")
            << QByteArray("{\\rtf1 {\\u1044}x}") << QStringLiteral("Дx");
        QTest::newRow("surrogate pair")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUcs4(U"\U0001F600");
        // A space is the first character past the control characters; of those a tab stays.
        QTest::newRow("unicode space, tab and control character")
            << QByteArray("{\\rtf1 a\\u32?b\\u9?c\\u31?d}") << QStringLiteral("a b\tcd");
        // \~ is the non-breaking space; it can be told from an ordinary space here because Read()
        // takes the raw text.
        QTest::newRow("named characters")
            << QByteArray("{\\rtf1 \\bullet\\emdash\\endash\\ldblquote\\rdblquote\\~}")
            << QStringLiteral("•—–“”\u00A0");
        // An unknown word goes together with its number and its delimiter. \bar has to be read as
        // one whole word, not as \b followed by the text "ar".
        QTest::newRow("unknown words skipped")
            << QByteArray("{\\rtf1\\viewkind4\\foo12 a\\bar b}") << "ab";
        // The whole group after \* is dropped, including the nested {x} and the y that follows it;
        // reading resumes at b.
        QTest::newRow("ignorable destination skipped")
            << QByteArray("{\\rtf1 a{\\*\\generator Writer 1.0;}{\\*\\unknown {x}y}b}") << "ab";
        // These destinations carry no \* mark, so the reader has to know them by name to keep font
        // names, the title or the picture's hex digits out of the text.
        QTest::newRow("tables and metadata skipped")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
                          "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                          "{\\pict\\wmetafile8 0102}text}")
            << "text";
        QTest::newRow("binary data skipped")
            << QByteArray("{\\rtf1 a{\\*\\blob\\bin4 {}\\\\}b}") << "ab";
        QTest::newRow("leading white space") << QByteArray(" \r\n{\\rtf1 a}") << "a";
        QTest::newRow("after the closing brace ignored") << QByteArray("{\\rtf1 a}b{c}") << "a";
    }
    void ReadsText() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        const ReadResult result = Read(rtf);
        QVERIFY2(!result.failed, qPrintable(result.error));
        QCOMPARE(result.text, expected);
    }

    // Bytes are read in the code page of their font: its \cpgN, else its \fcharsetN, else the
    // document's. The document is in code page 1251, so a character set read as the document's
    // shows as Cyrillic.
    void DecodesCodePages_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("expected");
        // Builds a document in code page 1251 whose only font carries the given settings, and
        // selects that font before the text. A row that expects anything but Cyrillic therefore
        // shows that the font's setting won.
        const auto font = [](const char* settings, const char* text) {
            return "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0" + QByteArray(settings) +
                   " Font;}}\\f0 " + QByteArray(text) + "}";
        };
        // Had the document's 1251 been used, E9 and EF would read as й and п.
        QTest::newRow("0 ANSI is 1252")
            << font("\\fcharset0", "caf\\'e9 na\\'efve") << "café naïve";
        QTest::newRow("1 default is the document's") << font("\\fcharset1", "\\'e0") << "а";
        // Symbol bytes are not decoded to letters but moved to the private use area by adding
        // F000: 61 becomes U+F061 and B7 becomes U+F0B7. Plain letters are moved just as escapes
        // are.
        QTest::newRow("2 symbol keeps glyph numbers")
            << font("\\fcharset2", "a\\'b7") << QStringLiteral("\uF061\uF0B7");
        QTest::newRow("77 Mac Roman") << font("\\fcharset77", "\\'8e") << "é";
        QTest::newRow("78 Mac Japanese")
            << font("\\fcharset78", "\\'82\\'a8\\'93\\'c7\\'82\\'dd") << "お読み";
        QTest::newRow("85 Mac Greek") << font("\\fcharset85", "\\'e1") << "α";
        QTest::newRow("86 Mac Turkish") << font("\\fcharset86", "\\'df") << "ş";
        QTest::newRow("88 Mac Central European") << font("\\fcharset88", "\\'9a") << "ö";
        QTest::newRow("89 Mac Cyrillic") << font("\\fcharset89", "\\'80") << "А";
        QTest::newRow("128 Shift_JIS") << font("\\fcharset128", "\\'92\\'86") << "中";
        QTest::newRow("129 Korean") << font("\\fcharset129", "\\'b0\\'a1") << "가";
        QTest::newRow("134 GBK") << font("\\fcharset134", "\\'d6\\'d0") << "中";
        QTest::newRow("136 Big5") << font("\\fcharset136", "\\'a4\\'a4") << "中";
        QTest::newRow("161 Greek") << font("\\fcharset161", "\\'e1") << "α";
        QTest::newRow("162 Turkish") << font("\\fcharset162", "\\'fd") << "ı";
        QTest::newRow("163 Vietnamese") << font("\\fcharset163", "\\'e0") << "à";
        QTest::newRow("177 Hebrew") << font("\\fcharset177", "\\'e0") << "א";
        QTest::newRow("178 Arabic") << font("\\fcharset178", "\\'c7") << "ا";
        QTest::newRow("186 Baltic") << font("\\fcharset186", "\\'e0") << "ą";
        QTest::newRow("222 Thai") << font("\\fcharset222", "\\'a1") << "ก";
        QTest::newRow("238 Central European") << font("\\fcharset238", "\\'9a") << "š";
        QTest::newRow("255 OEM") << font("\\fcharset255", "\\'82") << "é";
        QTest::newRow("unknown charset is the document's") << font("\\fcharset99", "\\'e0") << "а";
        // Six bytes give two characters, three bytes each in UTF-8; read as Shift_JIS they would
        // come out as something else.
        QTest::newRow("cpg overrides the charset")
            << font("\\fcharset128\\cpg65001", "\\'e4\\'b8\\'ad\\'e5\\'9c\\'8b") << "中國";
        QTest::newRow("cpg without charset") << font("\\cpg1253", "\\'e1") << "α";
        // Bytes 93 and 94 are curly quotes in 1252, but in 932 byte 93 starts a double-byte
        // character and would take the T with it. \fcharset0 must therefore override the
        // document's code page, not count as unset.
        QTest::newRow("ANSI font in a Japanese document")
            << QByteArray("{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset0 Times;}"
                          "{\\f1\\fcharset128 Mincho;}}\\f0\\'93This\\'94 \\f1\\'82\\'a8}")
            << "“This” お";
        QTest::newRow("mac document") << QByteArray("{\\rtf1\\mac \\'8e\\'d2}") << "é“";
        QTest::newRow("mac Japanese document")
            << QByteArray("{\\rtf1\\mac\\ansicpg10001 \\'82\\'a8\\'93\\'c7\\'82\\'dd}") << "お読み";
        // A code page that cannot be decoded is no error: the text still loads, with 8E read as é
        // as in Mac Roman.
        QTest::newRow("Mac code page without a codec reads as Mac Roman")
            << QByteArray("{\\rtf1\\mac\\ansicpg10005 abc\\'8e}") << "abcé";
    }
    void DecodesCodePages() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        const ReadResult result = Read(rtf);
        QVERIFY2(!result.failed, qPrintable(result.error));
        QCOMPARE(result.text, expected);
    }

    // A double-byte character whose bytes the writer split: two escapes, an escape and a
    // character (which may itself be escaped, as \\ and \{), or an escape and a line break.
    void DecodesSplitDoubleBytes_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("expected");
        // There is no font table here, so the code page comes from \ansicpg alone.
        const auto document = [](const char* codePage, const char* text) {
            return "{\\rtf1\\ansi\\ansicpg" + QByteArray(codePage) + " " + QByteArray(text) + "}";
        };
        QTest::newRow("932 two escapes") << document("932", "\\'82\\'a8") << "お";
        // The lead byte 83 has to wait for the next character: with A, byte 41, it forms 8341, ア.
        QTest::newRow("932 escape and letter") << document("932", "\\'83A") << "ア";
        // The second byte is 5C, the backslash itself, which RTF text must escape. It has to be
        // unescaped first and then joined to the lead byte: 83 5C is ソ.
        QTest::newRow("932 escape and backslash") << document("932", "\\'83\\\\") << "ソ";
        QTest::newRow("932 escape and brace") << document("932", "\\'83\\{") << "ボ";
        // Only one character completes the pair: [ is byte 5B and makes 815B, while x stays a
        // letter of its own.
        QTest::newRow("932 escape and bracket") << document("932", "\\'81[x") << "ーx";
        // Line breaks in the source are not text, so the waiting lead byte must survive them.
        QTest::newRow("932 across a line break") << document("932", "\\'82\r\n\\'a8") << "お";
        QTest::newRow("936 escape and at sign") << document("936", "\\'81@") << "丂";
        QTest::newRow("949 escape and letter") << document("949", "\\'81A") << "갂";
        QTest::newRow("950 escape and backslash") << document("950", "\\'a5\\\\") << "功";
    }
    void DecodesSplitDoubleBytes() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        const ReadResult result = Read(rtf);
        QVERIFY2(!result.failed, qPrintable(result.error));
        QCOMPARE(result.text, expected);
    }

    // Font names are spelt in the code page of their font's script, but those of Western
    // (ANSI) and symbol fonts in the document's.
    void ReadsFontNames() {
        QTextDocument document;
        // The three names cover both rules. The name of \f1 holds 932 bytes although its character
        // set is 0, so it follows the document; the name of \f2 is in 1251, as its character set
        // 204 says.
        const ReadResult result =
            Read("{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset2 Symbol;}"
                 "{\\f1\\fcharset0 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9 Western;}"
                 "{\\f2\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}}"
                 "\\f0 a \\f1 b \\f2 c}",
                 document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        // Text in the symbol font is stored as private use characters, so the letter a has to be
        // looked up as U+F061.
        QCOMPARE(FamilyOf(FormatAt(document, QStringLiteral("\uF061")), document),
                 QStringLiteral("Symbol"));
        QCOMPARE(FamilyOf(FormatAt(document, QStringLiteral("b")), document),
                 QStringLiteral("ＭＳ 明朝 Western"));
        QCOMPARE(FamilyOf(FormatAt(document, QStringLiteral("c")), document),
                 QStringLiteral("Ариал"));
    }

    // A reader that reads nested tables skips the text that stands in for them; the cells'
    // text is read even where a writer put it inside the nested row's properties.
    void ReadsNestedTables() {
        // The first nested row has its properties after its cells, in a \* group that must be read
        // rather than skipped. The \nonesttables group repeats A and B for readers without nesting
        // and would double them. In the second row the cell C sits inside the properties group.
        const ReadResult result =
            Read("{\\rtf1\\ansi\\trowd\\cellx5000\\pard\\intbl\\itap2 A\\nestcell B\\nestcell"
                 "{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}"
                 "{\\nonesttables A B\\par}"
                 "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx4000 C\\nestcell\\nestrow}"
                 "\\pard\\intbl\\itap1 outer\\cell\\row\\pard after\\par}");
        QVERIFY2(!result.failed, qPrintable(result.error));
        // A tab ends each cell, the last one of a row included, and a line end closes each row,
        // nested or outer.
        QCOMPARE(result.text, QStringLiteral("A\tB\t\nC\t\nouter\t\nafter"));
    }

    void ReadsCharacterFormats() {
        QTextDocument document;
        // \deff1 makes the second font the default. The colour table opens with an empty entry, so
        // \cf1 is red and \cf2 is black. The closing brace of a group restores the format before
        // it, while "on" is ended by \b0\i0. Two spaces follow \i0: the first is its delimiter,
        // the second is text and keeps "on" and "off" separate words.
        const ReadResult result =
            Read("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Courier New;}{\\f1\\fswiss Liberation Sans;}}"
                 "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"
                 "plain {\\b bold} {\\i italic} {\\ul under} {\\f0 mono} {\\fs28 big} {\\cf1 red} "
                 "\\b\\i on\\b0\\i0  off \\plain\\cf2 black}",
                 document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        struct Expected {
            const char* text;
            bool bold, italic, underline;
            const char* family;
            qreal points;
            QColor color; // invalid: automatic
        };
        // \fs counts half points, so \fs28 gives 14; without \fs the size is 12 points.
        const Expected cases[] = {
            {"plain", false, false, false, "Liberation Sans", 12, {}},
            {"bold", true, false, false, "Liberation Sans", 12, {}},
            {"italic", false, true, false, "Liberation Sans", 12, {}},
            {"under", false, false, true, "Liberation Sans", 12, {}},
            {"mono", false, false, false, "Courier New", 12, {}},
            {"big", false, false, false, "Liberation Sans", 14, {}},
            {"red", false, false, false, "Liberation Sans", 12, QColor(255, 0, 0)},
            {"on", true, true, false, "Liberation Sans", 12, {}},
            {"off", false, false, false, "Liberation Sans", 12, {}},
            {"black", false, false, false, "Liberation Sans", 12, QColor(0, 0, 0)},
        };
        for (const Expected& expected : cases) {
            const QTextCharFormat format = FormatAt(document, QString::fromLatin1(expected.text));
            const QString where = QString::fromLatin1(expected.text);
            QVERIFY2(format.isValid(), qPrintable(where));
            QCOMPARE(format.fontWeight() >= QFont::Bold, expected.bold);
            QCOMPARE(format.fontItalic(), expected.italic);
            QCOMPARE(format.fontUnderline(), expected.underline);
            QCOMPARE(FamilyOf(format, document), QString::fromLatin1(expected.family));
            QCOMPARE(format.fontPointSize(), expected.points);
            // A foreground that was never set reads back as a brush of style NoBrush, which is
            // what automatic colour should leave.
            if (expected.color.isValid())
                QCOMPARE(format.foreground().color(), expected.color);
            else
                QCOMPARE(format.foreground().style(), Qt::NoBrush);
        }
    }

    void ReadsParagraphIndents() {
        QTextDocument document;
        const ReadResult result =
            Read("{\\rtf1\\pard\\li720\\fi-360\\ri150 hanging\\par\\pard plain\\par}", document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        const QTextBlockFormat hanging = document.firstBlock().blockFormat();
        // Indents are in twips, 1440 to the inch, and the document works at 96 pixels to the inch,
        // so 15 twips make a pixel: 720 gives 48, -360 gives -24 and 150 gives 10.
        QCOMPARE(hanging.leftMargin(), 48.0);
        QCOMPARE(hanging.textIndent(), -24.0);
        QCOMPARE(hanging.rightMargin(), 10.0);
        // Paragraph settings carry over from one \par to the next; it is \pard that brings them
        // back to zero here.
        const QTextBlockFormat plain = document.lastBlock().blockFormat();
        QCOMPARE(plain.leftMargin(), 0.0);
        QCOMPARE(plain.textIndent(), 0.0);
    }

    // The form WordPad writes: the bullet text for old readers, the list description once, and
    // the description in force until \pard.
    void ReadsWordPadBullets() {
        QTextDocument document;
        // Only the first bullet has a \pn group; "two" and "three" are items because its effect
        // outlasts both the group and the \par. The \pntext groups hold a ready-made marker and
        // must be dropped, or each bullet would appear twice, once as text.
        const ReadResult result =
            Read("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                 "\\pard intro\\par"
                 "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                 "\\fi-720\\li720 "
                 "one\\par{\\pntext\\f1\\'B7\\tab}two\\par{\\pntext\\f1\\'B7\\tab}three\\par"
                 "\\pard after\\par"
                 "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}first\\par}",
                 document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        QCOMPARE(result.text, QStringLiteral("intro\none\ntwo\nthree\nafter\nfirst"));
        const QTextBlock intro = document.firstBlock();
        QVERIFY(!intro.textList());
        const QTextList* bullets = intro.next().textList();
        QVERIFY(bullets);
        QCOMPARE(bullets->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(bullets->count(), 3);
        // The same list object for "one" and "three" shows that the items were joined into one
        // list, not given a list each.
        QCOMPARE(document.findBlockByNumber(3).textList(), bullets);
        QVERIFY(!document.findBlockByNumber(4).textList());
        const QTextList* numbers = document.lastBlock().textList();
        QVERIFY(numbers);
        QCOMPARE(numbers->format().style(), QTextListFormat::ListDecimal);
    }

    // A list item's text starts at its left indent; with a hanging indent its marker stands at
    // the first-line indent (its block's space is widened to put it there), else Qt's list
    // indent (40 pixels) makes room for the marker.
    void PlacesListItemsAtTheirIndents_data() {
        QTest::addColumn<QByteArray>("indents");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<bool>("markerMoved");
        // 720 twips put the text at 48 pixels, and the marker goes 24 pixels to the left of it.
        QTest::newRow("hanging bullet")
            << QByteArray("\\fi-360\\li720") << QByteArray("\\pnlvlblt") << 48.0 << true;
        QTest::newRow("hanging number")
            << QByteArray("\\fi-360\\li720") << QByteArray("\\pnlvlbody\\pndec") << 48.0 << true;
        QTest::newRow("no indents") << QByteArray() << QByteArray("\\pnlvlblt") << 40.0 << false;
        // Nothing leaves room for the marker here, so the 40 pixels are added to the indent: 48 +
        // 40 = 88.
        QTest::newRow("left indent only")
            << QByteArray("\\li720") << QByteArray("\\pnlvlblt") << 88.0 << false;
        // With no left indent the marker would stand at -24, outside the margin, so the hang is
        // not used and the 40 pixels apply.
        QTest::newRow("hanging into the margin")
            << QByteArray("\\fi-360") << QByteArray("\\pnlvlblt") << 40.0 << false;
        // The hang is 15 twips, one pixel, too narrow for a marker: the text stays at 48 and the
        // marker is not moved.
        QTest::newRow("hanging less than the marker")
            << QByteArray("\\fi-15\\li720") << QByteArray("\\pnlvlblt") << 48.0 << false;
    }
    void PlacesListItemsAtTheirIndents() {
        QFETCH(QByteArray, indents);
        QFETCH(QByteArray, list);
        QFETCH(qreal, left);
        QFETCH(bool, markerMoved);
        QTextDocument document;
        const ReadResult result =
            Read("{\\rtf1" + indents + "{\\*\\pn" + list + "}one\\par two\\par}", document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        QCOMPARE(result.text, QStringLiteral("one\ntwo"));
        for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
            QVERIFY(block.textList());
            QCOMPARE(block.blockFormat().leftMargin(), left);
            // The hang must not remain as a negative first-line indent, or the item's first line
            // would start left of its text position.
            QCOMPARE(block.blockFormat().textIndent(), 0.0);
            // The room for the marker is already in the block's left margin; an indent on the list
            // as well would be added to it.
            QCOMPARE(block.textList()->format().indent(), 0);
            // The widened space shows up as a font stretch on the block's own character format.
            // 100 is normal width, and a format without a stretch returns 0, so both count as not
            // moved.
            QCOMPARE(block.charFormat().fontStretch() > 100, markerMoved);
        }
    }

    // A long list is read into several lists of bullets (Qt's lists slow down with length); no
    // item is left out.
    void ReadsLongBulletList() {
        // The list description comes once, before the first item, so each later item depends on it
        // staying in force across \par.
        QByteArray rtf("{\\rtf1 before\\par{\\*\\pn\\pnlvlblt}");
        for (int i = 0; i < 250; ++i)
            rtf += "item\\par ";
        rtf += "\\pard after}";
        QTextDocument document;
        const ReadResult result = Read(rtf, document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        // One block before the list, 250 items and one block after: the items are blocks 1 to 250.
        QCOMPARE(document.blockCount(), 252);
        for (int number = 1; number <= 250; ++number) {
            // Checks that each item is in some bullet list without asking which, so the length at
            // which the reader starts a new list can change freely.
            const QTextList* list = document.findBlockByNumber(number).textList();
            QVERIFY(list);
            QCOMPARE(list->format().style(), QTextListFormat::ListDisc);
        }
        QVERIFY(!document.firstBlock().textList());
        QVERIFY(!document.lastBlock().textList());
    }

    void ReadsPlainBulletsWithHangingIndent() {
        QTextDocument document;
        // Here the bullet is plain text, once as byte 95 of code page 1251 and once as \bullet,
        // with no \pn group. It must stay text and not become a list. The second paragraph keeps
        // the indents because no \pard comes between.
        const ReadResult result =
            Read("{\\rtf1\\ansi\\ansicpg1251\\pard\\fi-360\\li720 \\'95\\tab one\\par"
                 "\\bullet\\tab two\\par}",
                 document);
        QVERIFY2(!result.failed, qPrintable(result.error));
        QCOMPARE(result.text, QStringLiteral("•\tone\n•\ttwo"));
        for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
            QVERIFY(!block.textList());
            QCOMPARE(block.blockFormat().textIndent(), -24.0);
            QCOMPARE(block.blockFormat().leftMargin(), 48.0);
            // The tab after the bullet reaches the left indent, where wrapped lines start.
            const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
            // The stop lies at the width of the hang, 360 twips or 24 pixels; the first line
            // starts at 48 - 24 = 24.
            QCOMPARE(tabs.size(), 1);
            QCOMPARE(tabs.first().position, 24.0);
        }
    }

    void InsertsAtCursor() {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("before after"));
        // Position 7 is just before the a of "after", past the space.
        cursor.setPosition(7);
        // The space after the inner group is text and separates "new" from "after". With no \par
        // in the input, the surrounding paragraph must stay in one piece.
        ReadRtf("{\\rtf1 {\\b new} }", cursor);
        QCOMPARE(document.toPlainText(), QStringLiteral("before new after"));
        QVERIFY(FormatAt(document, QStringLiteral("new")).fontWeight() >= QFont::Bold);
    }

    // What the writer saves reads back with the same lines and attributes.
    void ReadsBackWrittenReport() {
        QTextDocument original;
        ReportDocument report(original);
        report.AppendTriangleReport();
        // The leading tab and the Cyrillic letters both have to survive being written and read
        // back.
        report.AppendLine(QStringLiteral("\tцвет и размер"), false, 14, QColor(0, 128, 0));
        report.AppendLine(QStringLiteral("курсив"), true, 8, QColor(10, 20, 30));

        QTextDocument read;
        const ReadResult result = Read(WriteRtf(original), read);
        QVERIFY2(!result.failed, qPrintable(result.error));
        // Must come before the loop, which moves through both documents in step but tests only the
        // original's block for its end.
        QCOMPARE(read.blockCount(), original.blockCount());
        QCOMPARE(read.toPlainText(), original.toPlainText());
        for (QTextBlock a = original.firstBlock(), b = read.firstBlock(); a.isValid();
             a = a.next(), b = b.next()) {
            // An empty line's attributes are those of its block; others' those of their text.
            const QTextCharFormat expected =
                a.text().isEmpty() ? a.charFormat() : a.begin().fragment().charFormat();
            const QTextCharFormat actual =
                b.text().isEmpty() ? b.charFormat() : b.begin().fragment().charFormat();
            const QByteArray where = a.text().toUtf8();
            // A block's length counts its paragraph separator, hence the -1. Since only the first
            // run is compared below, a line split into several runs would otherwise hide a
            // difference in the later ones.
            QVERIFY2(b.text().isEmpty() || b.begin().fragment().length() == b.length() - 1,
                     where.constData()); // one run per line
            QCOMPARE(actual.fontWeight() >= QFont::Bold, expected.fontWeight() >= QFont::Bold);
            QCOMPARE(actual.fontPointSize(), expected.fontPointSize());
            QCOMPARE(actual.foreground().color(), expected.foreground().color());
            // Each family is resolved against its own document, so a default font on one side
            // matches the same name set outright on the other.
            QCOMPARE(FamilyOf(actual, read), FamilyOf(expected, original));
        }
    }

    // Bad input ends in loaded text, or in an RtfError after loading what came before the fault;
    // never in a crash or a hang (the sanitizer build runs this too).
    void HandlesMalformedInput_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("fails");
        // Far more groups than the reader allows. The x before them must still be in the document,
        // while y is never reached.
        const QByteArray deep = "{\\rtf1 x" + QByteArray(100000, '{') + "y";
        QTest::newRow("group not closed") << QByteArray("{\\rtf1 abc{\\b def") << "abcdef" << true;
        QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 abc}}}") << "abc" << false;
        QTest::newRow("closing brace inside") << QByteArray("{\\rtf1 a}b}") << "a" << false;
        // Input that ends in the middle of an escape loses that escape, but the text before it
        // stays.
        QTest::newRow("cut-off hex escape") << QByteArray("{\\rtf1 ab\\'4") << "ab" << true;
        // Without two hex digits only the \' is dropped; the zz after it is ordinary text.
        QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb" << false;
        QTest::newRow("cut-off backslash") << QByteArray("{\\rtf1 ab\\") << "ab" << true;
        QTest::newRow("cut-off unicode word") << QByteArray("{\\rtf1 ab\\u") << "ab" << true;
        QTest::newRow("cut-off unicode number") << QByteArray("{\\rtf1 ab\\u10") << "ab" << true;
        QTest::newRow("huge font size")
            << QByteArray("{\\rtf1 \\fs99999999999999999999 big}") << "big" << false;
        // A number outside the 16-bit range becomes the replacement character U+FFFD, and its
        // fallback, the question mark, is skipped as usual.
        QTest::newRow("huge unicode")
            << QByteArray("{\\rtf1 a\\u99999999999?b}") << "a\uFFFDb" << false;
        QTest::newRow("huge negative unicode")
            << QByteArray("{\\rtf1 a\\u-99999999999?b}") << "a\uFFFDb" << false;
        QTest::newRow("huge indent and numbers")
            << QByteArray("{\\rtf1\\li99999999999\\f77777777777\\cf999999999\\uc99999 a}") << "a"
            << false;
        QTest::newRow("deep nesting") << deep << "x" << true;
        // 500 groups inside the outer one make 501, and just as many closing braces end them.
        QTest::newRow("nesting within the limit")
            << "{\\rtf1 x" + QByteArray(500, '{') + "y" + QByteArray(501, '}') << "xy" << false;
        // NUL, 01 and 1F are dropped, 7F stays. The length 4 is given because the literal contains
        // a NUL. The expected text is split in two because "\x7fb" would be read as a single hex
        // escape.
        QTest::newRow("control bytes")
            << QByteArray("{\\rtf1 a") + QByteArray("\x00\x01\x1f\x7f", 4) + "b}"
            << "a\x7f"
               "b"
            << false;
        QTest::newRow("bin with huge count")
            << QByteArray("{\\rtf1 a\\bin999999999999 xyz}") << "a" << true;
        // Only four bytes, xyz}, are left where ten are announced. None of them may be taken as
        // text.
        QTest::newRow("bin past the end") << QByteArray("{\\rtf1 a\\bin10 xyz}") << "a" << true;
        // A negative count announces no data, so reading goes on right after the delimiter.
        QTest::newRow("bin negative") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab" << false;
        QTest::newRow("empty input") << QByteArray() << "" << true;
        QTest::newRow("only white space") << QByteArray(" \r\n") << "" << true;
        // Input that does not open with {\rtf is refused before anything is inserted, so the
        // document stays empty.
        QTest::newRow("not RTF") << QByteArray("Hello, {world}") << "" << true;
        QTest::newRow("brace without rtf") << QByteArray("{\\b bold}") << "" << true;
    }
    void HandlesMalformedInput() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        QFETCH(bool, fails);
        const ReadResult result = Read(rtf);
        QCOMPARE(result.failed, fails);
        if (fails)
            QVERIFY(!result.error.isEmpty());
        // Compared for failing rows too: what came before the fault has to be kept.
        QCOMPARE(result.text, expected);
    }

    // Random bytes after a valid start: whatever is loaded holds no control characters.
    void SurvivesBinaryJunk() {
        // A fixed start value gives the same bytes on each run, so a failure can be repeated. The
        // state is carried from round to round, which gives every round different junk.
        quint32 state = 12345;
        for (int round = 0; round < 50; ++round) {
            QByteArray junk("{\\rtf1 ");
            for (int i = 0; i < 4000; ++i) {
                state = state * 1664525u + 1013904223u;
                // Takes the top byte, since the low bits of such a generator repeat after a short
                // period.
                junk.append(static_cast<char>(state >> 24));
            }
            // Whether the read failed is not checked, because random bytes may or may not form a
            // complete document; the rule on control characters holds either way.
            const ReadResult result = Read(junk);
            for (const QChar c : result.text)
                QVERIFY2(
                    c >= u' ' || c == u'\t' || c == u'\n',
                    qPrintable(
                        QStringLiteral("U+%1 in round %2").arg(c.unicode(), 4, 16).arg(round)));
        }
    }

    void LoadsResource_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The two parts are separated by a space and split there later, so the path in a row must
        // not contain one.
        QTest::addColumn<QString>("error"); // the exception's class and a part of its message
        QTest::newRow("good") << ":/test/good.rtf" << QStringLiteral("Целый текст") << QString();
        // A missing resource leaves the document empty, not with its former text.
        QTest::newRow("missing") << ":/test/missing.rtf" << QString()
                                 << QStringLiteral("ResourceError :/test/missing.rtf");
        QTest::newRow("broken") << ":/test/broken.rtf" << QStringLiteral("Начало\nобрыв")
                                << QStringLiteral("RtfError :/test/broken.rtf");
    }
    void LoadsResource() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        QTextDocument document;
        // Text that none of the rows expect: if loading did not clear the document first, it would
        // show up in the comparison.
        QTextCursor(&document).insertText(QStringLiteral("earlier content"));
        QString caught;
        try {
            LoadRtfResource(path, document);
        } catch (const ResourceError& e) {
            // The class name is put in front so that one string tells which exception came, and
            // the test can check that together with the message.
            caught = QStringLiteral("ResourceError ") + QString::fromUtf8(e.what());
        } catch (const RtfError& e) {
            caught = QStringLiteral("RtfError ") + QString::fromUtf8(e.what());
        }
        QCOMPARE(document.toPlainText(), expected);
        if (error.isEmpty()) {
            QCOMPARE(caught, QString());
        } else {
            // The message must name the resource path, so whoever reads the error knows which file
            // is at fault.
            const QStringList parts = error.split(u' ');
            QVERIFY2(caught.startsWith(parts[0]) && caught.contains(parts[1]), qPrintable(caught));
        }
    }
};

// Defines main(), which creates the application object that fonts in text documents rely on and
// then runs the slots. The .moc file has to be included here because the Q_OBJECT class is defined
// in a source file, not in a header.
QTEST_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
