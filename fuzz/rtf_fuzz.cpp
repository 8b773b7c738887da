// The RTF reader on any bytes: it ends either with the document's text inserted or with a clean
// RtfError, never with another exception, and its output is no longer than its input. The
// fuzzer's -timeout and -rss_limit_mb bound its time and memory.
//
// Whatever it read, written again as RTF by our writer and read back, gives the same text.
#include "FuzzCheck.h"
#include "RtfError.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

namespace {

// Text documents need the GUI application for their fonts; the offscreen platform needs no
// display. It lives until the process exits, which ends it as a program's end would: Qt then
// releases the font configuration it loaded, which the leak check at exit would report.
void StartApplication() {
    static int argc = 1;
    static char name[] = "rtf_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* started = new QGuiApplication(argc, argv);
        std::atexit([] { delete application; });
        return started;
    }();
    (void)application;
}

// Reads the bytes into the document; true when the reader finished without an error.
bool Read(QByteArrayView rtf, QTextDocument& document) {
    QTextCursor cursor(&document);
    try {
        ReadRtf(rtf, cursor);
        return true;
    } catch (const RtfError& error) {
        Require(error.what()[0] != '\0', "an RtfError says what is wrong");
        return false;
    } catch (...) {
        Require(false, "the reader raises nothing but RtfError");
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartApplication();
    const QByteArrayView rtf(data, qsizetype(size));
    QTextDocument document;
    const bool complete = Read(rtf, document);
    // One character or paragraph mark per input byte at most, plus the empty paragraph that
    // every document starts with.
    Require(std::size_t(document.characterCount()) <= size + 1,
            "the text read is no longer than the input");
    if (!complete)
        return 0;

    const QByteArray written = WriteRtf(document);
    QTextDocument again;
    Require(Read(written, again), "what the writer writes, the reader reads");
    Require(again.toRawText() == document.toRawText(), "written and read again, the text stays");
    return 0;
}
