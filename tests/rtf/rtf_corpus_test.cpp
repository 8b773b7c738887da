#include "RtfError.h"
#include "RtfReader.h"
#include "TextSimilarity.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <optional>

namespace {

// Real-world documents from the test suites of other RTF readers and writers (corpus/SOURCES.md
// names their origins and licences), each read and compared with LibreOffice's plain text of it
// (corpus/libreoffice-text/), or refused with the stated message.
struct CorpusFile {
    const char* name;
    // The similarity the reader reaches now; reading must not fall below it.
    double least;
    // Where LibreOffice's text is wrong or missing, the right text of the document, and why.
    const char* reference = nullptr;
    // For a document the reader refuses, its exact message (the text is then not compared).
    const char* refusal = nullptr;
};

const CorpusFile Corpus[] = {
    {"pandoc--accent.rtf", 1.000},
    {"pandoc--footnote.rtf", 0.995},
    {"pandoc--formatting.rtf", 1.000},
    {"pandoc--heading.rtf", 1.000},
    // A picture and no text; LibreOffice cannot load it.
    {"pandoc--image.rtf", 1.000, ""},
    {"pandoc--list_complex.rtf", 1.000},
    {"pandoc--list_legacy.rtf", 1.000},
    {"pandoc--list_multiparagraph.rtf", 0.985},
    {"pandoc--list_simple.rtf", 0.952},
    {"pandoc--table_error_codes.rtf", 1.000},
    {"pandoc--table_nested.rtf", 1.000},
    // Its nesting skips levels; LibreOffice shows none of its text.
    {"pandoc--table_nested_malformed_itap.rtf", 1.000,
     "Parent before Child at skipped level Parent after Outer cell"},
    // LibreOffice keeps the first cell of each row only.
    {"pandoc--table_simple.rtf", 1.000, "A B C D E F G H"},
    {"pandoc--unicode.rtf", 1.000},
    {"pandoc--writer.rtf", 0.999},
    {"rtfpipe--Issue23.rtf", 1.000},
    {"rtfpipe--Issue34.rtf", 1.000},
    {"rtfpipe--Issue37.rtf", 1.000},
    {"rtfpipe--Issue46.rtf", 0.999},
    {"rtfpipe--Issue50-2.rtf", 1.000},
    // Its groups nest 2,714 deep (HTML carried in RTF): the reader stops at its depth limit.
    {"rtfpipe--Issue52.rtf", 0, nullptr,
     "Документ RTF вложен слишком глубоко: больше 512 уровней групп { }"},
    {"rtfpipe--Issue53.rtf", 1.000},
    {"rtfpipe--ListWord.rtf", 1.000},
    {"rtfpipe--ListGoogle.rtf", 1.000},
    {"rtfpipe--PictureObjectEmbed2.rtf", 1.000},
    {"rtfpipe--RtfParserTest_5.rtf", 1.000},
    {"rtfpipe--RtfParserTest_6.rtf", 1.000},
    {"rtfpipe--RtfParserTest_7.rtf", 1.000},
    // A byte before {\rtf: the reader refuses it as not RTF; LibreOffice shows it as plain text.
    {"rtfpipe--RtfParserTest_fail_0.rtf", 0, nullptr,
     "Это не документ RTF: он должен начинаться с {\\rtf"},
    // Cut off before its last brace; LibreOffice gives no text.
    {"rtfpipe--RtfParserTest_fail_3.rtf", 0, nullptr,
     "Документ RTF оборван: не закрыто групп { }: 1"},
    {"rtfpipe--nested_table_report.rtf", 1.000},
    {"rtfpipe--phprtflite-footnotes.rtf", 0.995},
    {"rtfpipe--phprtflite-formfields.rtf", 0.969},
    {"rtfpipe--phprtflite-utf8.rtf", 1.000},
    {"rtfpipe--rtf2xml-japanese.rtf", 1.000},
    {"rtfpipe--rtf2xml-symbol.rtf", 1.000},
    {"rtfpipe--rtf2xml-fields_simple_format_switch.rtf", 0.929},
    {"rtfpipe--rtf2xml-char_upper_ranges_hex.rtf", 1.000},
    {"rtfpipe--rtf2xml-headers_footers.rtf", 1.000},
    {"rtfpipe--rtf2xml-tables_from_web1.rtf", 1.000},
    {"rtfpipe--rtf2xml-os_x_text_edit_faces_mixed.rtf", 1.000},
    {"rtfpipe--rtf2xml-outline_list.rtf", 1.000},
    {"rtfparserkit--test437Encoding.rtf", 1.000},
    {"rtfparserkit--test874Encoding.rtf", 1.000},
    {"rtfparserkit--test950Encoding.rtf", 1.000},
    {"rtfparserkit--test10001Encoding.rtf", 1.000},
    {"rtfparserkit--testGreekEncoding.rtf", 1.000},
    {"rtfparserkit--testJapaneseJisEncodingTwoFonts.rtf", 1.000},
    // The font's \cpg65001 makes its bytes UTF-8; LibreOffice reads them as Windows-1252.
    {"rtfparserkit--testJapaneseUtf8Encoding.rtf", 1.000, "中國"},
    {"rtfparserkit--testKoreanEncoding.rtf", 1.000},
    {"rtfparserkit--testNegativeUnicode.rtf", 1.000},
    {"rtfparserkit--testUnicode.rtf", 1.000},
    {"rtfparserkit--testUpr.rtf", 1.000},
    {"rtfjs--pile-of-poo.rtf", 1.000},
    {"rtfjs--infer-double-width.rtf", 1.000},
    {"rtfjs--japanese-single-double-byte.rtf", 1.000},
    {"rtfjs--simplepngbin.rtf", 1.000},
    {"rtfjs--superscript-subscript.rtf", 1.000},
    {"rtfjs--wmf.rtf", 0.999},
    {"rtfjs--HOMEAUDIOMETER.rtf", 1.000},
};

QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where KELVORA_CORPUS_TEXT names a folder, each document's text as read goes into it, NAME.txt in
// UTF-8, so that two builds' readings can be compared (scripts/cross-test.sh windows).
void KeepText(const QString& name, const QString& text) {
    const QString folder = qEnvironmentVariable("KELVORA_CORPUS_TEXT");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name + QStringLiteral(".txt")));
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0,
             qPrintable(file.fileName()));
}

// Similarities of this run, for the summary.
std::map<QString, double>& Measured() {
    static std::map<QString, double> measured;
    return measured;
}

} // namespace

class RtfCorpusTest : public QObject {
    Q_OBJECT

private slots:
    // The measure itself: what it ignores, and what it counts.
    void MeasuresSimilarity_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("equal") << "one two"
                               << "one two" << 1.0;
        QTest::newRow("both empty") << ""
                                    << "" << 1.0;
        QTest::newRow("one empty") << "abc"
                                   << "" << 0.0;
        QTest::newRow("nothing shared") << "abc"
                                        << "xyz" << 0.0;
        QTest::newRow("one letter of three differs") << "abc"
                                                     << "abd" << 2.0 * 2 / 6;
        QTest::newRow("order counts") << "abcd"
                                      << "dcba" << 2.0 * 1 / 8;
        QTest::newRow("text added") << "one"
                                    << "one two" << 2.0 * 3 / 10;
        QTest::newRow("white space and byte order mark") << "\uFEFFone\t two\n\n three"
                                                         << "one two\u2029three " << 1.0;
        QTest::newRow("list labels") << "\u2022 one\n1.\ttwo\n\uF0B7\tthree\n(iv) four"
                                     << "one\ntwo\nthree\nfour" << 1.0;
        QTest::newRow("a label needs the space after it") << "1.5 m"
                                                          << "5 m" << 2.0 * 3 / 8;
        // Longer than a machine word of positions, with a difference in each.
        QTest::newRow("long") << QString(100, u'a') + u'b' + QString(100, u'a')
                              << QString(100, u'a') + u'c' + QString(100, u'a') << 2.0 * 200 / 402;
    }
    void MeasuresSimilarity() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, expected);
        QCOMPARE(TextSimilarity(a, b), expected);
        QCOMPARE(TextSimilarity(b, a), expected);
    }

    // Every document of the corpus is listed above, and every listed one is there.
    void CorpusIsComplete() {
        QStringList listed;
        for (const CorpusFile& file : Corpus)
            listed << QString::fromUtf8(file.name);
        listed.sort();
        QCOMPARE(QDir(QStringLiteral(RTF_CORPUS_DIR))
                     .entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name),
                 listed);
    }

    void ReadsLikeLibreOffice_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("least");
        QTest::addColumn<std::optional<QString>>("reference");
        QTest::addColumn<QString>("refusal");
        for (const CorpusFile& file : Corpus)
            QTest::newRow(file.name)
                << QString::fromUtf8(file.name) << file.least
                << (file.reference ? std::optional(QString::fromUtf8(file.reference))
                                   : std::nullopt)
                << QString::fromUtf8(file.refusal ? file.refusal : "");
    }
    // Each document ends in its text, at least as close to the reference as it was, or in the
    // RtfError stated for it (a few are broken on purpose).
    void ReadsLikeLibreOffice() {
        QFETCH(QString, name);
        QFETCH(double, least);
        QFETCH(std::optional<QString>, reference);
        QFETCH(QString, refusal);
        const QDir corpus(QStringLiteral(RTF_CORPUS_DIR));
        const QByteArray rtf = FileContent(corpus.filePath(name));
        QVERIFY2(!rtf.isEmpty(), qPrintable(name));

        QTextDocument document;
        QTextCursor cursor(&document);
        QString error;
        try {
            ReadRtf(rtf, cursor);
        } catch (const RtfError& e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, refusal);
        if (!refusal.isEmpty())
            return;

        const QString referencePath =
            corpus.filePath(QStringLiteral("libreoffice-text/") + name + QStringLiteral(".txt"));
        if (!reference) {
            QVERIFY2(QFile::exists(referencePath), "no text to compare with");
            reference = QString::fromUtf8(FileContent(referencePath));
        }
        KeepText(name, document.toPlainText());
        const double similarity = TextSimilarity(document.toPlainText(), *reference);
        Measured()[name] = similarity;
        qInfo().noquote()
            << QStringLiteral("similarity %1 %2").arg(similarity, 0, 'f', 4).arg(name);
        QVERIFY2(similarity >= least, qPrintable(QStringLiteral("%1 < %2, the text begins: %3")
                                                     .arg(similarity)
                                                     .arg(least)
                                                     .arg(document.toPlainText().left(200))));
    }

    void cleanupTestCase() {
        if (Measured().empty())
            return;
        double sum = 0;
        int below = 0;
        for (const auto& [name, similarity] : Measured()) {
            sum += similarity;
            below += similarity < 0.9 ? 1 : 0;
        }
        qInfo().noquote() << QStringLiteral("mean similarity %1 over %2 documents, %3 below 0.90")
                                 .arg(sum / static_cast<double>(Measured().size()), 0, 'f', 3)
                                 .arg(Measured().size())
                                 .arg(below);
    }
};

QTEST_MAIN(RtfCorpusTest)
#include "rtf_corpus_test.moc"
