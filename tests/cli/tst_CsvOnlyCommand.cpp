// Which command lines kelvora-solve starts with Qt Core only: CSV batches with nothing else on
// the line; everything else keeps the GUI application.
#include "CsvOnlyCommand.h"

#include <QTest>
#include <vector>

// Checks IsCsvOnlyCommand against a table of command lines. Qt Test calls rule_data once to fill
// the table, then rule once for each row. The rows leave out the program name; rule puts it in
// front as argv[0].
class CsvOnlyCommandTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("csvOnly");
        auto row = [](const char* name, QStringList arguments, bool csvOnly) {
            QTest::newRow(name) << arguments << csvOnly;
        };
        row("to stdout", {"--csv", "in.csv"}, true);
        row("to a file", {"--csv", "in.csv", "out.csv"}, true);
        row("assigned", {"--csv=in.csv", "-"}, true);
        row("radians", {"--radians", "--csv", "in.csv", "-"}, true);
        // --csv takes the next argument as its value whatever it looks like, so --help is the
        // input file here.
        row("value like an option", {"--csv", "--help"}, true);
        row("after --", {"--csv", "in.csv", "--", "-platform"}, true);
        row("no csv", {"AB=3", "BC=4", "AC=5"}, false);
        row("csv without value", {"--csv"}, false);
        // After -- an argument with a dash is plain text: --csv is no option here, so there is no
        // batch.
        row("csv only after --", {"--", "--csv", "in.csv"}, false);
        row("platform", {"-platform", "offscreen", "--csv", "in.csv"}, false);
        row("help", {"--csv", "in.csv", "--help"}, false);
        row("version", {"-v", "--csv", "in.csv"}, false);
        row("rtf", {"--csv", "in.csv", "--rtf", "out.rtf"}, false);
        row("method", {"--method", "1", "--csv", "in.csv"}, false);
    }

    void rule() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, csvOnly);
        arguments.prepend(QStringLiteral("kelvora-solve"));
        // Owns the UTF-8 texts that argv points into, so it is filled before the pointers are
        // taken and outlives the call.
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& argument : bytes)
            argv.push_back(argument.constData());
        QCOMPARE(IsCsvOnlyCommand(int(argv.size()), argv.data()), csvOnly);
    }
};

QTEST_APPLESS_MAIN(CsvOnlyCommandTest)
#include "tst_CsvOnlyCommand.moc"
