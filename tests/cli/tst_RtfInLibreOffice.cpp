// The report kelvora-solve saves with --rtf, converted to text by LibreOffice: the same lines as
// the program prints, Cyrillic, tabs and the locale's decimal comma included. LibreOffice is this
// machine's, found when the build was configured (SOFFICE_PROGRAM), run on the files' Unix paths
// (HostProgram.h).
#include "HostProgram.h"
#include "SolveProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

class RtfInLibreOfficeTest : public QObject {
    Q_OBJECT

private slots:
    void sameLinesAsPrinted() {
        const QString soffice = QStringLiteral(SOFFICE_PROGRAM);
        QVERIFY2(QFile::exists(soffice),
                 "LibreOffice is missing (scripts/install-deps.sh installs it)");
        QTemporaryDir dir;
        const QStringList triangle{"A=0;0", "B=4,5;0", "C=1,5;3", "Alpha=60"};
        const QString rtf = dir.filePath("report.rtf");
        QCOMPARE(RunSolve(QStringList{"--rtf", rtf} + triangle, "ru_RU.UTF-8").code, 0);
        const SolveRun printed = RunSolve(triangle, "ru_RU.UTF-8");
        QCOMPARE(printed.code, 0);

        // A profile of its own, so that no running LibreOffice takes the conversion over; the
        // conversion, with a new profile, takes a few seconds.
        const QString profile = QUrl::fromLocalFile(UnixPath(dir.filePath("profile"))).toString();
        const std::optional<HostRun> run = RunHostProgram(
            soffice,
            {"--headless", "-env:UserInstallation=" + profile, "--convert-to",
             "txt:Text (encoded):UTF8", "--outdir", UnixPath(dir.path()), UnixPath(rtf)},
            std::chrono::seconds(60));
        if (!run)
            return;
        QCOMPARE(run->code, 0);
        QFile text(dir.filePath("report.txt"));
        QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(run->err));
        QString converted = QString::fromUtf8(text.readAll());
        converted.remove(QChar(0xFEFF)); // the byte order mark LibreOffice starts with
        converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(converted, printed.out);
    }
};

QTEST_GUILESS_MAIN(RtfInLibreOfficeTest)
#include "tst_RtfInLibreOffice.moc"
