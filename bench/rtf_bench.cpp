// Writing and reading RTF documents of report blocks (one block is the 16 lines of a solved
// triangle's report), and reading a bulleted list of as many items. After the run the time per
// paragraph of each size is printed relative to the smallest size: ratios near 1 mean time grows
// linearly with the document.
#include "KelvoraEngine.h"
#include "ReportModel.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextPage.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Sizes[] = {10, 100, 1000};

// Pages of reports of the triangle with sides 3, 4 and 5, built as the program builds them.
std::unique_ptr<QTextDocument> Report(int blocks) {
    TKelvora solver;
    solver.DefinedAB = solver.DefinedBC = solver.DefinedAC = true;
    solver.AB = 3;
    solver.BC = 4;
    solver.AC = 5;
    constexpr TSolveMethod ByThreeSides = 2;
    solver.Solve(ByThreeSides);
    auto document = std::make_unique<QTextDocument>();
    TextPage page(*document);
    for (int i = 0; i < blocks; ++i)
        BuildReport(solver, ByThreeSides, [&](const ReportRow& row) {
            page.SetAttributes(row.Bold, row.Size, row.Color);
            page.AppendLine(row.Text(u'.'));
        });
    return document;
}

void Write(benchmark::State& state, int blocks) {
    const auto document = Report(blocks);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRtf(*document));
    state.counters["paragraphs"] = document->blockCount();
}

void Read(benchmark::State& state, int blocks) {
    const auto written = Report(blocks);
    const QByteArray rtf = WriteRtf(*written);
    for (auto _ : state) {
        QTextDocument document;
        QTextCursor cursor(&document);
        ReadRtf(rtf, cursor);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.counters["paragraphs"] = written->blockCount();
    state.counters["bytes"] = static_cast<double>(rtf.size());
}

// A bulleted list of as many items as the report of the same size has lines.
void ReadBullets(benchmark::State& state, int blocks) {
    const int items = blocks * static_cast<int>(Report(1)->blockCount());
    QByteArray rtf("{\\rtf1{\\*\\pn\\pnlvlblt}");
    for (int i = 0; i < items; ++i)
        rtf += "item\\par ";
    rtf += "}";
    for (auto _ : state) {
        QTextDocument document;
        QTextCursor cursor(&document);
        ReadRtf(rtf, cursor);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.counters["paragraphs"] = items;
}

// Keeps the time per paragraph of every benchmark while the console shows them as usual.
class PerParagraphReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                Times[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / run.counters.at("paragraphs").value;
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> Times; // CPU time per paragraph, in the run's unit
};

std::string Name(const char* operation, int blocks) {
    return std::string(operation) + "/" + std::to_string(blocks);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv); // fonts for the documents
    for (const int blocks : Sizes) {
        benchmark::RegisterBenchmark(Name("WriteRtf", blocks).c_str(), Write, blocks)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(Name("ReadRtf", blocks).c_str(), Read, blocks)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(Name("ReadRtfBullets", blocks).c_str(), ReadBullets, blocks)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PerParagraphReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nTime per paragraph relative to %d blocks (linear: about 1):\n", Sizes[0]);
    for (const char* operation : {"WriteRtf", "ReadRtf", "ReadRtfBullets"}) {
        const auto base = reporter.Times.find(Name(operation, Sizes[0]));
        if (base == reporter.Times.end())
            continue;
        std::printf("  %-14s", operation);
        for (const int blocks : Sizes)
            if (const auto it = reporter.Times.find(Name(operation, blocks));
                it != reporter.Times.end())
                std::printf("  %4d blocks: %5.2f (%.2f us)", blocks, it->second / base->second,
                            it->second);
        std::printf("\n");
    }
    return 0;
}
