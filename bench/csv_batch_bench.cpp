// kelvora-solve --csv against runs that read and write CSV with the same reader, number reader
// and writer without solving.
//
// Generates batches of 100,000 and 1,000,000 triangles (every method, about one row in twenty
// failing) and has the program solve each once into a file. Then runs, alternately and each as a
// process of its own so that its peak memory is its own:
// - solve: the program on the batch;
// - copy: this program in --copy mode, the batch with the solve step left out: every record is
//   read and its numbers parsed, and an output record of the program's columns is written,
//   holding the numbers as read;
// - echo: this program in --echo mode on the solved file: every cell that is a number is parsed
//   and written again, so the same output text goes through the reader and the writer.
// Prints rows per CPU second, the ratios of the baselines to the program, and the peak resident
// memory at both sizes. Output goes to /dev/null: the figures are the work, not the disk.
// The runs are kept on the processor the benchmark starts on: the virtual processors of a
// shared machine may run at speeds half apart, and where each run landed decided the ratio.
// That speed also changes over seconds, so the median of each round's own solve / copy ratio
// (the two run one right after the other) is printed beside the ratio of the medians.
#include "CsvReader.h"
#include "CsvWriter.h"
#include "LocaleNumbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The baseline: the batch with the solve step left out. Each record gives an output record of
// the program's columns: its first ten cells read as numbers (0 where empty or not a number),
// an empty method and an empty error.
int Copy(const QString& inName, const QString& outName) {
    QFile in(inName);
    QFile out(outName);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    CsvReader reader(in, inName);
    CsvWriter writer(out, outName);
    std::vector<std::string> fields;
    reader.Next(fields); // the header
    while (reader.Next(fields)) {
        std::array<long double, 10> numbers{};
        for (size_t i = 0; i < fields.size() && i < numbers.size(); ++i) {
            if (!fields[i].empty())
                numbers[i] = ParseNumber(QString::fromUtf8(fields[i]), u'.').value_or(0);
        }
        for (const long double number : numbers)
            writer.Number(number);
        writer.Empty();
        writer.Empty();
        writer.EndRecord();
    }
    writer.Flush();
    return 0;
}

// The solved CSV read and written again: numbers through the number reader and the writer.
int Echo(const QString& inName, const QString& outName) {
    QFile in(inName);
    QFile out(outName);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    CsvReader reader(in, inName);
    CsvWriter writer(out, outName);
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        for (const std::string& field : fields) {
            const std::optional<long double> number =
                field.empty() ? std::nullopt : ParseNumber(QString::fromUtf8(field), u'.');
            if (number)
                writer.Number(*number);
            else
                writer.Text(field);
        }
        writer.EndRecord();
    }
    writer.Flush();
    return 0;
}

void Append(std::string& out, double value) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

// A batch of `rows` triangles: sides, two sides and an angle, a side and two angles, points;
// every twentieth row has three sides that make no triangle.
void Generate(const std::string& path, long rows) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> length(1, 100);
    std::uniform_real_distribution<double> angle(5, 80);
    std::string out = "AB,BC,AC,Alpha,Beta,Gamma,AX,AY,BX,BY,CX,CY,Method\n";
    for (long row = 0; row < rows; ++row) {
        const double a = length(random), b = length(random), alpha = angle(random),
                     beta = angle(random);
        const double c =
            row % 20 == 19 ? a + b + 1 : std::abs(a - b) + (a + b - std::abs(a - b)) / 2;
        std::vector<std::string> cells(13);
        auto set = [&](int column, double value) { Append(cells[size_t(column)], value); };
        switch (row % 4) {
        case 0:
            set(0, a), set(1, b), set(2, c);
            break;
        case 1:
            set(0, a), set(2, b), set(3, alpha);
            break;
        case 2:
            set(1, a), set(4, alpha), set(5, beta);
            break;
        default:
            set(6, 0), set(7, 0), set(8, a), set(9, 0), set(10, b), set(11, c);
            break;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            out += cells[i];
            out += i + 1 < cells.size() ? ',' : '\n';
        }
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), file);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
}

// Keeps this process, and so the runs it starts, on the processor it is running on.
void StayOnThisProcessor() {
    const int cpu = sched_getcpu();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (cpu >= 0)
        CPU_SET(cpu, &set);
    if (cpu < 0 || sched_setaffinity(0, sizeof set, &set) != 0)
        std::perror("keeping the runs on one processor");
    else
        std::printf("all runs on processor %d\n", cpu);
}

struct Run {
    double cpuSeconds; // user + system: steadier than wall time on a shared machine
    long peakKiB;
};

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

Run Spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // Exit 1 is expected: the batch holds failing rows.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && (std::string(argv[1]) == "--copy" || std::string(argv[1]) == "--echo")) {
        QCoreApplication application(argc, argv);
        const QString in = QString::fromLocal8Bit(argv[2]);
        const QString out = QString::fromLocal8Bit(argv[3]);
        return std::string(argv[1]) == "--copy" ? Copy(in, out) : Echo(in, out);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    StayOnThisProcessor();
    QTemporaryDir dir;
    std::printf("rows per CPU second (user + system), median of %d runs; ratio = baseline / "
                "solve; paired = median over the rounds of the ratio of a round's solve and copy,\n"
                "which run one right after the other\n",
                runs);
    std::printf("%9s %12s %12s %12s %6s %6s %6s %11s %11s\n", "rows", "solve", "copy", "echo",
                "copy", "echo", "paired", "solve peak", "copy peak");
    std::vector<long> peaks;
    for (const long rows : {100'000L, 1'000'000L}) {
        const std::string input = dir.filePath("batch.csv").toStdString();
        const std::string solved = dir.filePath("solved.csv").toStdString();
        Generate(input, rows);
        Spawn({KELVORA_SOLVE, "--csv", input, solved});
        std::vector<double> solve, copy, echo, paired;
        long solvePeak = 0, copyPeak = 0;
        for (int i = 0; i < runs; ++i) {
            const Run s = Spawn({KELVORA_SOLVE, "--csv", input, "/dev/null"});
            const Run c = Spawn({argv[0], "--copy", input, "/dev/null"});
            const Run e = Spawn({argv[0], "--echo", solved, "/dev/null"});
            solve.push_back(s.cpuSeconds);
            copy.push_back(c.cpuSeconds);
            echo.push_back(e.cpuSeconds);
            paired.push_back(s.cpuSeconds / c.cpuSeconds);
            solvePeak = std::max(solvePeak, s.peakKiB);
            copyPeak = std::max(copyPeak, c.peakKiB);
        }
        const double solveRate = double(rows) / Median(solve);
        const double copyRate = double(rows) / Median(copy);
        const double echoRate = double(rows) / Median(echo);
        std::printf("%9ld %12.0f %12.0f %12.0f %6.2f %6.2f %6.2f %7.1f MiB %7.1f MiB\n", rows,
                    solveRate, copyRate, echoRate, copyRate / solveRate, echoRate / solveRate,
                    Median(paired), solvePeak / 1024.0, copyPeak / 1024.0);
        peaks.push_back(solvePeak);
    }
    std::printf("peak memory of the program at 1,000,000 rows / at 100,000 rows: %.3f\n",
                double(peaks[1]) / double(peaks[0]));
    return 0;
}
