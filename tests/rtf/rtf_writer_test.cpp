/*
 * Tests WriteRtf, which turns a QTextDocument into RTF bytes. Small documents are built in memory
 * and the bytes compared with expected control words, which pins down escaping, the font and
 * colour tables and sizes. ReadRtf and the external program unrtf then read some of the output
 * back, so that the writer is not judged by its bytes alone. The unrtf checks first put the RTF
 * into a file in a temporary folder, which has to exist until the program has ended.
 */
#include "HostProgram.h"
#include "ReportDocument.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "UnrtfHtml.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

// Builds the document of one row of a table.
using DocumentMaker = std::function<void(QTextDocument&)>;
// Test columns hold their values through Qt's meta-type system, which this makes known to the
// function type. The macro specializes a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(DocumentMaker)

namespace {

// One line of text in a character format of its own.
void InsertLine(QTextDocument& document, const QString& text, const QTextCharFormat& format) {
    QTextCursor cursor(&document);
    // insertText gives the format to the characters only; the block keeps a character format of
    // its own, set here to match.
    cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
}

// The body of a one-line document: what the writer makes of the line's text.
QByteArray WrittenBody(const QString& text) {
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    const QByteArray rtf = WriteRtf(document);
    // Cuts the text out between the space that ends the first run of control words from \fs on and
    // the last \par. With more than one line, the later lines' control words would stay in the
    // result.
    const qsizetype start = rtf.indexOf("\\fs");
    const qsizetype textStart = rtf.indexOf(' ', start) + 1;
    return rtf.mid(textStart, rtf.lastIndexOf("\\par") - textStart);
}

// Runs unrtf on the RTF and returns what it printed. When unrtf does not end within its time,
// the test program stops (HostProgram.h).
QString Unrtf(const QByteArray& rtf, const QString& mode,
              std::source_location where = std::source_location::current()) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return QStringLiteral("<cannot write %1>").arg(path);
    // Closing flushes the buffered bytes, so that unrtf finds the whole file.
    file.close();
    const std::optional<HostRun> unrtf =
        RunHostProgram(QStringLiteral(UNRTF_PROGRAM), {mode, UnixPath(path, where)},
                       std::chrono::seconds(10), where); // unrtf takes milliseconds
    // Failures come back as text starting with '<', which a caller can test for. A program that
    // could not be started gives no result and so an empty reason; a crash counts as code -1.
    if (!unrtf || unrtf->code != 0)
        return QStringLiteral("<unrtf failed: %1>")
            .arg(QString::fromLocal8Bit(unrtf ? unrtf->err : QByteArray()));
    return QString::fromUtf8(unrtf->out);
}

} // namespace

// Qt Test runs each private slot as a test; one whose name ends in _data fills the rows for the
// slot named without that ending, which then runs once per row.
class RtfWriterTest : public QObject {
    Q_OBJECT

private slots:
    void EscapesText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain ASCII") << "AB = 3.00" << QByteArray("AB = 3.00");
        QTest::newRow("backslash and braces") << "a\\b{c}d" << QByteArray("a\\\\b\\{c\\}d");
        QTest::newRow("tab") << "\tAB" << QByteArray("\\tab AB");
        // Code page 1251 has Д at C4 and а at E0, while ё and Ё lie apart from the other letters,
        // at B8 and A8.
        QTest::newRow("Cyrillic as code page 1251")
            << QStringLiteral("Дано: ёЁ") << QByteArray("\\'c4\\'e0\\'ed\\'ee: \\'b8\\'a8");
        QTest::newRow("1251 punctuation")
            << QStringLiteral("«–»©") << QByteArray("\\'ab\\'96\\'bb\\'a9");
        QTest::newRow("outside 1251, below 32768")
            << QStringLiteral("✓") << QByteArray("\\u10003?");
        QTest::newRow("outside 1251, above 32767")
            << QStringLiteral("가") << QByteArray("\\u-21504?");
        // Written as its two UTF-16 surrogates, D83D and DE00, each as a signed number with a
        // substitute of its own.
        QTest::newRow("outside the basic plane")
            << QString::fromUcs4(U"\U0001F600") << QByteArray("\\u-10179?\\u-8704?");
        // The literal is split because \x takes every hex digit that follows: unsplit, "\x01b"
        // would be the single character 1B.
        QTest::newRow("control characters dropped") << QStringLiteral("a\x01"
                                                                      "b")
                                                    << QByteArray("ab");
    }
    void EscapesText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(WrittenBody(text), expected);
    }

    void DeclaresCodePage1251() {
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("Дано"));
        const QByteArray rtf = WriteRtf(document);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0"));
        QVERIFY(rtf.contains("\\uc1"));
        QVERIFY(rtf.contains("\\fcharset204"));
    }

    void EmptyDocumentIsValidWithoutText() {
        QTextDocument document;
        const QByteArray rtf = WriteRtf(document);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // This also rules out \pard, which begins with the same letters.
        QVERIFY(!rtf.contains("\\par"));
        QCOMPARE(rtf.count('{'), rtf.count('}'));
        QTextDocument read;
        QTextCursor cursor(&read);
        ReadRtf(rtf, cursor);
        QVERIFY(read.isEmpty());
        const QString text = Unrtf(rtf, QStringLiteral("--text"));
        QVERIFY2(!text.startsWith('<'), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("-----")), qPrintable(text)); // no body at all
    }

    void WritesAttributes() {
        QTextDocument document;
        ReportDocument report(document);
        report.AppendLine(QStringLiteral("Дано:"), true, 10, Qt::black);
        report.AppendLine(QStringLiteral("red"), false, 14, QColor(255, 0, 0));
        const QByteArray rtf = WriteRtf(document);
        // The empty entry before the first semicolon is colour 0, the reader's default, so black
        // becomes \cf1 and red \cf2.
        QVERIFY(rtf.contains("{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"));
        // \fs counts half points: 10 points give \fs20, and 14 give \fs28 below.
        QVERIFY(rtf.contains("\\fs20\\b\\cf1 \\'c4\\'e0\\'ed\\'ee:\\par"));
        QVERIFY(rtf.contains("\\fs28\\cf2 red\\par"));
    }

    // The formatting as it stands in the file's bytes, where a reader that falls back to a
    // default font or size would hide a wrong one.
    void WritesFormatting_data() {
        // The column holds a function because a QTextDocument cannot be copied into a row; each
        // run builds a fresh one.
        QTest::addColumn<DocumentMaker>("make");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("the font table names the page's font")
            << DocumentMaker([](QTextDocument& document) {
                   document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 10));
                   document.setPlainText(QStringLiteral("AB"));
               })
            << QByteArray("{\\fonttbl{\\f0\\fnil\\fcharset204 Liberation Serif;}}");
        // The format names no size, so the line takes the page's 10 points, and no colour, so the
        // colour table has just its default entry.
        QTest::newRow("a line's own font follows the page's in the table")
            << DocumentMaker([](QTextDocument& document) {
                   document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 10));
                   QTextCharFormat format;
                   format.setFontFamilies({QStringLiteral("Liberation Mono")});
                   InsertLine(document, QStringLiteral("AB"), format);
               })
            << QByteArray("{\\f1\\fnil\\fcharset204 Liberation Mono;}}\n{\\colortbl ;}\n"
                          "\\pard\\plain\\f1\\fs20 AB\\par");
        // At 96 pixels to the inch a pixel is 0.75 points: 20 * 0.75 = 15, or 30 half points.
        QTest::newRow("a line sized in pixels, 20 pixels are 15 points")
            << DocumentMaker([](QTextDocument& document) {
                   QTextCharFormat format;
                   format.setProperty(QTextFormat::FontPixelSize, 20);
                   InsertLine(document, QStringLiteral("AB"), format);
               })
            << QByteArray("\\fs30 AB\\par");
        QTest::newRow("a page font sized in pixels, 16 pixels are 12 points")
            << DocumentMaker([](QTextDocument& document) {
                   QFont font(QStringLiteral("Liberation Serif"));
                   font.setPixelSize(16);
                   document.setDefaultFont(font);
                   document.setPlainText(QStringLiteral("AB"));
               })
            << QByteArray("\\fs24 AB\\par");
        // An empty line has no characters to carry a size, so it must come from the line's own
        // format and not from the 14 points before it. The closing brace in the expected bytes
        // shows that no further paragraph follows.
        QTest::newRow("an empty line keeps its 10 points after a larger line")
            << DocumentMaker([](QTextDocument& document) {
                   ReportDocument report(document);
                   report.AppendLine(QStringLiteral("AB"), false, 14);
                   report.AppendLine(QString(), false, 10);
               })
            << QByteArray("\\fs28\\cf1 AB\\par\n\\pard\\plain\\f0\\fs20\\cf1 \\par\n}");
    }
    void WritesFormatting() {
        QFETCH(DocumentMaker, make);
        QFETCH(QByteArray, expected);
        QTextDocument document;
        make(document);
        const QByteArray rtf = WriteRtf(document);
        QVERIFY2(rtf.contains(expected), rtf.constData());
    }

    // An independent reader sees every line of a report in order, tabs, Cyrillic and bold.
    void UnrtfReadsReport() {
        QTextDocument document;
        ReportDocument(document).AppendTriangleReport();
        const QByteArray rtf = WriteRtf(document);

        // Lines in order, headings bold, as unrtf's HTML shows them.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.rtf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size());
        file.close();
        const QString problem = ReportProblemInUnrtf(UnrtfHtml(path), ThreeFourFiveLines());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // The text mode renders a tab as spaces in front of the line.
        const QString text = Unrtf(rtf, QStringLiteral("--text"));
        // Accepts a line break between the tab's spaces and the text.
        static const QRegularExpression tabbedLine(QStringLiteral("  +\\n?AB = 3\\.00\\n"));
        QVERIFY2(tabbedLine.match(text).hasMatch(), qPrintable(text));
        // indexOf gives -1 for missing text: a missing AC line fails here, and the match above has
        // already shown that the AB line is there.
        QVERIFY2(text.indexOf(QStringLiteral("AB = 3.00")) <
                     text.indexOf(QStringLiteral("AC = 5.00")),
                 qPrintable(text));
    }
};

QTEST_MAIN(RtfWriterTest)
#include "rtf_writer_test.moc"
