// kelvora-solve --csv against a run that reads and writes the same CSV without solving it.
//
// Generates batches of 100,000 and 1,000,000 triangles (every method, about one row in twenty
// failing), then runs, alternately and each as a process of its own so that its peak memory is
// its own: the program itself, and this program in --copy mode, which reads every record with
// the program's reader and number reader and writes the output records with its writer but
// does not solve. Prints rows per second, the ratio of the two, and the peak resident memory
// at both sizes. Output goes to /dev/null, so the figures are the program's work, not the disk.
#include "CsvBatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The baseline: the batch with the solve step left out.
int Copy(const QString& inName, const QString& outName) {
    QFile in(inName);
    QFile out(outName);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    CsvReader reader(in, inName);
    CsvWriter writer(out, outName);
    RunCsvBatch(reader, writer, CsvBatchOptions{false, false});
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

struct Run {
    double cpuSeconds; // user + system: steadier than wall time on a shared machine
    double wallSeconds;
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
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    // Exit 1 is expected: the batch holds failing rows.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return {Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
            std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string(argv[1]) == "--copy") {
        QCoreApplication application(argc, argv);
        return Copy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    std::printf("rows per CPU second (user + system), median of %d runs; ratio = copy / solve\n",
                runs);
    std::printf("%9s %14s %14s %6s %11s %13s %13s\n", "rows", "solve rows/s", "copy rows/s",
                "ratio", "wall ratio", "solve peak", "copy peak");
    std::vector<long> peaks;
    for (const long rows : {100'000L, 1'000'000L}) {
        const std::string input = dir.filePath("batch.csv").toStdString();
        Generate(input, rows);
        std::vector<double> solve, copy, solveWall, copyWall;
        long solvePeak = 0, copyPeak = 0;
        for (int i = 0; i < runs; ++i) {
            const Run s = Spawn({KELVORA_SOLVE, "--csv", input, "/dev/null"});
            const Run c = Spawn({argv[0], "--copy", input, "/dev/null"});
            solve.push_back(s.cpuSeconds);
            copy.push_back(c.cpuSeconds);
            solveWall.push_back(s.wallSeconds);
            copyWall.push_back(c.wallSeconds);
            solvePeak = std::max(solvePeak, s.peakKiB);
            copyPeak = std::max(copyPeak, c.peakKiB);
        }
        const double solveRate = double(rows) / Median(solve);
        const double copyRate = double(rows) / Median(copy);
        std::printf("%9ld %14.0f %14.0f %6.2f %11.2f %9.1f MiB %9.1f MiB\n", rows, solveRate,
                    copyRate, copyRate / solveRate, Median(solveWall) / Median(copyWall),
                    solvePeak / 1024.0, copyPeak / 1024.0);
        peaks.push_back(solvePeak);
    }
    std::printf("peak memory of the program at 1,000,000 rows / at 100,000 rows: %.3f\n",
                double(peaks[1]) / double(peaks[0]));
    return 0;
}
