// Reports accumulate for as long as Kelvora runs: the time to append one more report to a page
// that already holds 1, 100 and 1000 reports, and the time to save pages of 10, 100 and 1000
// reports as RTF. Drives the real main window (offscreen) through its solve and save commands.
#include "MainUnit.h"
#include "MessageBox.h"
#include "RichEdit.h"
#include "SaveFileDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// A main window with sides 3, 4 and 5 ticked and typed, ready to solve.
std::unique_ptr<TMainForm> ReadyWindow() {
    auto window = std::make_unique<TMainForm>();
    window->show();
    for (QCheckBox* box : {window->SideABCheckBox, window->SideBCCheckBox, window->SideACCheckBox})
        box->setChecked(true);
    window->SideABEdit->setText(QStringLiteral("3"));
    window->SideBCEdit->setText(QStringLiteral("4"));
    window->SideACEdit->setText(QStringLiteral("5"));
    return window;
}

void FillReports(TMainForm& window, int reports) {
    for (int i = 0; i < reports; ++i)
        window.SolveTriangleAction->trigger();
}

// Appends one report to a page of state.range(0) reports; the appended report is removed
// again outside the timed part, so every iteration meets the same page.
void BM_AppendReport(benchmark::State& state) {
    auto window = ReadyWindow();
    FillReports(*window, int(state.range(0)));
    QTextDocument* document = window->ResultsRichEdit->document();
    for (auto _ : state) {
        const int end = document->characterCount() - 1;
        QElapsedTimer timer;
        timer.start();
        window->SolveTriangleAction->trigger();
        QCoreApplication::processEvents(); // the layout and repaint the append asks for
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
        QTextCursor cursor(document);
        cursor.setPosition(end);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        QCoreApplication::processEvents(); // settle the removal before the next timed append
    }
    state.counters["reports"] = double(state.range(0));
}
BENCHMARK(BM_AppendReport)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Saves a page of state.range(0) reports through the save command.
void BM_SaveReports(benchmark::State& state) {
    auto window = ReadyWindow();
    FillReports(*window, int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath("report.rtf");
    SetSaveFileResponder([&](QFileDialog&) { return std::optional<QString>(path); });
    SetMessageBoxResponder([](MessageBoxKind, const QString&, MessageBoxButtons) {
        return MessageBoxAnswer::Yes; // replace the file of the previous iteration
    });
    for (auto _ : state)
        window->FileSaveReportAction->trigger();
    SetSaveFileResponder(nullptr);
    SetMessageBoxResponder(nullptr);
    state.counters["reports"] = double(state.range(0));
}
BENCHMARK(BM_SaveReports)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Prints the ratios the targets are stated in, from the runs just made.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto at = [&](const char* name) { return times.count(name) ? times[name] : 0.0; };
        const double append1 = at("BM_AppendReport/1/manual_time");
        const double append1000 = at("BM_AppendReport/1000/manual_time");
        const double save10 = at("BM_SaveReports/10") / 10;
        const double save1000 = at("BM_SaveReports/1000") / 1000;
        if (append1 > 0 && append1000 > 0)
            std::printf("append at 1000 reports / append at 1 report: %.2f (target <= 2)\n",
                        append1000 / append1);
        if (save10 > 0 && save1000 > 0)
            std::printf("save time per report, 1000 / 10 reports:      %.2f (target <= 1.5)\n",
                        save1000 / save10);
    }

private:
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
