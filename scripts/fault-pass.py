#!/usr/bin/env python3
"""Plants one small fault at a time into the sources that hold the rules, rebuilds only the
tests of the changed file, runs them and puts the source back. Prints which faults no test
noticed.

    scripts/fault-pass.py [--build DIR] [--only N,N...] [--list] [--check]

DIR is a configured build directory (default build/). Each fault is one change: a comparison
or operator swapped, a boolean flipped, a condition negated, a statement removed or a literal
off by one. The text a change replaces must occur exactly once in its file, and the file must
have tests: otherwise the run refuses to start and names each such change. --check only
verifies that, without building (./test.sh runs it).

The source is always restored: after each fault, on Ctrl+C or a termination signal, and at the
next start if the script was killed outright (the original is kept in DIR/fault-pass.saved
until it is back). While it runs the tree holds one fault at a time: build nothing else from it
meanwhile.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The test targets to build and the test programs to run (relative to the build directory)
# for the files under each prefix; the longest matching prefix wins.
ENGINE = (["engine_tests"], ["tests/engine/engine_tests"])
REPORT = (["tst_LocaleNumbers", "tst_TriangleInput", "tst_SolveCommand", "tst_Report"],
          ["tests/report/tst_LocaleNumbers", "tests/report/tst_TriangleInput",
           "tests/cli/tst_SolveCommand", "tests/app/tst_Report"])
COMMAND = (["tst_SolveCommand"], ["tests/cli/tst_SolveCommand"])
SAVING = (["tst_SolveCommand", "tst_FailingSaves"],
          ["tests/cli/tst_SolveCommand", "tests/app/tst_FailingSaves"])
WRITER = (["rtf_writer_test"], ["tests/rtf/rtf_writer_test"])
TESTS = {
    "engine/": ENGINE,
    # The table of the parameters is read by the report, the command line and the window too.
    "engine/ParameterTable.h": (ENGINE[0] + REPORT[0], ENGINE[1] + REPORT[1]),
    "report/": REPORT,
    "cli/": COMMAND,
    "platform/document/": SAVING,
    "rtf/": WRITER,
}

# (file, the text as it stands, the text with the fault[, why it changes no result]). The text
# must occur exactly once. A fault with a reason changes no result the program gives; it is
# still tried, and listed apart when it goes unnoticed.
FAULTS = [
    # The engine: formulas, marks of the inputs, the third angle, the sign test, the measures.
    ("engine/MethodFormulas.h",
     "    V[SlotAlpha] = ((Pi - At<Real>(V, SlotGamma)) - At<Real>(V, SlotBeta)).Value();\n", ""),
    ("engine/MethodFormulas.h",
     "MarkInputs(I, {SlotGamma, SlotBC, SlotBeta}, {SlotAlpha, SlotAC, SlotAB});",
     "MarkInputs(I, {SlotGamma, SlotBC, SlotBeta}, {SlotAC, SlotAB});"),
    ("engine/MethodFormulas.h",
     "V[SlotBeta] = ((Pi - At<Real>(V, SlotAlpha)) - At<Real>(V, SlotGamma)).Value();",
     "V[SlotBeta] = ((Pi - At<Real>(V, SlotAlpha)) + At<Real>(V, SlotGamma)).Value();"),
    ("engine/MethodFormulas.h", "- Cosine * ((SideBC * 2) * SideAC)",
     "+ Cosine * ((SideBC * 2) * SideAC)"),
    ("engine/MethodFormulas.h", "((C * C + B * B) - A * A) / ((B * 2) * C)",
     "((C * C + B * B) - A * A) / ((B * 3) * C)"),
    ("engine/MethodFormulas.h", "Sqrt(Dy * Dy + Dx * Dx)", "Sqrt(Dy * Dy + Dx * Dy)"),
    ("engine/MethodFormulas.h", "V[SlotAC] = Distance<Real>(V, SlotAX, SlotCX)",
     "V[SlotAC] = Distance<Real>(V, SlotAX, SlotBX)"),
    ("engine/MethodFormulas.h",
     "MarkInputs(I, {SlotAX, SlotAY, SlotBX, SlotBY, SlotCX, SlotCY}, {});",
     "MarkInputs(I, {SlotAX, SlotAY, SlotBX, SlotBY, SlotCX}, {});"),
    ("engine/KelvoraEngine.cpp", "        R.I[SlotGamma] = true;\n", ""),
    ("engine/KelvoraEngine.cpp", "R.D |= 1U << SlotBeta;", "R.D |= 1U << SlotCY;"),
    ("engine/ParameterTable.h", "&TKelvora::DefinedBeta,  &TKelvora::InputBeta,",
     "&TKelvora::DefinedBeta,  &TKelvora::InputGamma,"),
    ("engine/KelvoraEngine.cpp",
     "for (const TNumberInfo& Number : Parameter.Numbers())\n            All",
     "for (const TNumberInfo& Number : Parameter.Numbers().first(1))\n            All",
     "the two slots of a point are always marked together"),
    ("engine/KelvoraEngine.cpp", "return V[SlotAlpha] < 0 ||", "return V[SlotAlpha] <= 0 ||"),
    ("engine/KelvoraEngine.cpp", "(((S - SideAB) * S)", "(((S + SideAB) * S)"),
    ("engine/KelvoraEngine.cpp", "/ (NewArea * 4)", "/ (NewArea * 3)"),
    ("engine/KelvoraEngine.cpp", "        if (N % SlotCount == 0)\n            return;\n", "",
     "a rotation by 0 leaves every ring as it is; the shortcut saves time only"),
    ("engine/KelvoraEngine.cpp", "    WriteInputFlags(Solver, TParamFlags{});\n", ""),
    ("engine/KelvoraEngine.cpp", "    InRadius = 0;\n", ""),
    ("engine/KelvoraEngine.cpp", "return (Overflows & (ExponentBits + 1)) == 0;",
     "return (Overflows & (ExponentBits + 1)) != 0;"),
    ("engine/ParamRing.cpp", "Ring[(Slot + K) % SlotCount] = Old[Slot];",
     "Ring[(Slot + K + 1) % SlotCount] = Old[Slot];"),
    ("engine/CheckedMath.cpp", "if (Dividend == 0 || std::isnan(Dividend))",
     "if (Dividend != 0 || std::isnan(Dividend))"),
    # Numbers in the user's locale.
    ("report/LocaleNumbers.cpp", "text[k] <= u'9'", "text[k] < u'9'"),
    ("report/LocaleNumbers.cpp", "text[i] == separator && !separatorSeen",
     "text[i] == separator && separatorSeen"),
    ("report/LocaleNumbers.cpp", "    while (i < n && text[i] == u' ')\n        ++i;\n    return i == n;",
     "    return i == n;"),
    ("report/LocaleNumbers.cpp", "std::fmod(eighths, 2.0L) != 0", "std::fmod(eighths, 2.0L) == 0"),
    ("report/LocaleNumbers.cpp", "tie ? 3 : 2", "tie ? 3 : 1"),
    ("report/LocaleNumbers.cpp", "++end[-1];", "--end[-1];"),
    # The triangle's input and its report.
    ("engine/ParameterTable.h",
     '{"AX", &TKelvora::AX, SlotAX}, {"AY", &TKelvora::AY, SlotAY}',
     '{"AX", &TKelvora::AY, SlotAX}, {"AY", &TKelvora::AX, SlotAY}'),
    ("report/TriangleInput.cpp", "parameter.IsAngle() && !input.Radians",
     "parameter.IsAngle() && input.Radians"),
    # (A parameter of another kind names other controls, which the window's build refuses.)
    ("engine/ParameterTable.h", "return Kind == TParameterKind::Angle;",
     "return Kind != TParameterKind::Side;"),
    ("report/TriangleInput.cpp", "    solver.Clear();\n", ""),
    ("report/ReportModel.cpp", "method != SolveMethod::ByThreePoints",
     "method == SolveMethod::ByThreePoints"),
    ("report/ReportModel.cpp", "TParameterKind::Point && s.*p.Defined && s.*p.Input",
     "TParameterKind::Point && (s.*p.Defined || s.*p.Input)"),
    ("report/ReportModel.cpp", "FAdd(ReportRow{text, {}, true, 10, Qt::black});",
     "FAdd(ReportRow{text, {}, true, 11, Qt::black});"),
    ("report/ReportModel.cpp", "FAdd(ReportRow{format, std::move(args), false, 10, Qt::black});",
     "FAdd(ReportRow{format, std::move(args), true, 10, Qt::black});"),
    # The CSV reader, writer and batch.
    ("cli/CsvReader.cpp", "if (Peek() == '\"')", "if (Peek() != '\"')"),
    ("cli/CsvReader.cpp", "if (c == '\"' && field.empty())", "if (c == '\"')"),
    ("cli/CsvReader.cpp", "            if (c == '\\r' && Peek() == '\\n')\n                Get();\n",
     "", "the line feed then reads as a blank line, which the batch skips"),
    ("cli/CsvReader.cpp", "FUnterminated = true;", "FUnterminated = false;"),
    ("cli/CsvWriter.cpp", "HasByte(word, ',') || HasByte(word, '\"') ||", "HasByte(word, ',') ||"),
    ("cli/CsvWriter.cpp", "return c == ',' || c == '\"' ||", "return c == ',' ||"),
    ("cli/CsvWriter.cpp", "FBuffer += \"\\r\\n\";", "FBuffer += \"\\n\";"),
    ("cli/CsvWriter.cpp", "    if (FBuffer.size() >= FlushSize)\n        Flush();\n", "",
     "the same bytes, written at the end: only the memory held grows (bench/ measures it)"),
    ("cli/CsvBatch.cpp", "header.front().erase(0, 3);", "header.front().erase(0, 2);"),
    ("cli/CsvBatch.cpp", "seen[size_t(column)] = true;", "seen[size_t(column)] = false;"),
    ("cli/CsvBatch.cpp", "fields.size() == 1 && fields.front().empty()",
     "fields.size() == 2 && fields.front().empty()"),
    ("cli/CsvBatch.cpp", "if (!row.Error.empty())\n            ++counts.Failed;",
     "if (row.Error.empty())\n            ++counts.Failed;"),
    ("cli/CsvBatch.cpp", "input.Triangle.Radians ? radians : RadiansToDegrees(radians)",
     "input.Triangle.Radians ? RadiansToDegrees(radians) : radians"),
    # The RTF writer.
    ("rtf/RtfWriter.cpp", "            AppendRtfText(out, name.remove(u';'));\n", ""),
    ("rtf/RtfWriter.cpp", "intProperty(QTextFormat::FontPixelSize) * 0.75",
     "intProperty(QTextFormat::FontPixelSize) / 0.75"),
    ("rtf/RtfWriter.cpp",
     "    if (first) // an empty line keeps the size of its paragraph mark\n"
     "        AppendAttributes(out, tables.AttributesOf(block.charFormat()));\n", ""),
    ("rtf/RtfWriter.cpp", "points = FDefaultFont.pixelSize() * 0.75;",
     "points = FDefaultFont.pixelSize() / 0.75;"),
    ("rtf/RtfWriter.cpp", "format.fontWeight() >= QFont::DemiBold",
     "format.fontWeight() <= QFont::DemiBold"),
    ("rtf/RtfWriter.cpp", "return FColorIndices[rgb] = int(FColors.size());",
     "return FColorIndices[rgb] = int(FColors.size()) - 1;"),
    ("rtf/RtfWriter.cpp", "if (run.color > 0)", "if (run.color >= 0)"),
    # Where a file may be saved.
    ("platform/document/SaveTargetPosix.cpp", "return errno == ELOOP ?",
     "return errno != ELOOP ?"),
    ("platform/document/SaveTarget.cpp", "file.setDirectWriteFallback(true);",
     "file.setDirectWriteFallback(false);"),
]


def tests_of(path):
    prefix = max((p for p in TESTS if path.startswith(p)), key=len)
    return TESTS[prefix]


def occurrences(path, text):
    """How often the text occurs in the file (a path from the top of the tree); None when there
    is no such file."""
    try:
        with open(os.path.join(ROOT, path), "rb") as f:
            return f.read().count(text.encode())
    except FileNotFoundError:
        return None


def unusable():
    """Every fault that cannot be tried as it is written, as (number, path, what is wrong): its
    text must occur exactly once in its file, the change must change it, and the file must have
    tests."""
    problems = []
    for n, (path, before, after, *_) in enumerate(FAULTS, 1):
        count = occurrences(path, before)
        if count is None:
            problems.append((n, path, "no such file"))
        elif count != 1:
            problems.append((n, path, f"its text occurs {count} times: {before!r}"))
        elif before == after:
            problems.append((n, path, "the change leaves the text as it is"))
        elif not any(path.startswith(p) for p in TESTS):
            problems.append((n, path, "no tests are named for the file"))
    return problems


def report_unusable(problems):
    for n, path, what in problems:
        print(f"{n:3} {path}: {what}", file=sys.stderr)
    print(f"{len(problems)} of the {len(FAULTS)} faults cannot be tried; the list must be "
          f"brought up to date with the sources", file=sys.stderr)


class FaultNotApplicable(Exception):
    """A fault's text no longer occurs exactly once: the file changed while the pass ran."""


class Restorer:
    """Keeps the original of the changed file on disk until it is written back."""

    def __init__(self, build):
        self.saved = os.path.join(build, "fault-pass.saved")

    def recover(self):
        if os.path.exists(self.saved):
            with open(self.saved, "rb") as f:
                path, _, original = f.read().partition(b"\0")
            with open(path, "wb") as f:
                f.write(original)
            os.remove(self.saved)
            print("restored", path.decode(), "left changed by an earlier run")

    def change(self, path, original, changed):
        with open(self.saved, "wb") as f:
            f.write(path.encode() + b"\0" + original)
            f.flush()
            os.fsync(f.fileno())
        with open(path, "wb") as f:
            f.write(changed)

    def restore(self, path, original):
        # The restored file keeps its new time, so that the next build compiles it again.
        with open(path, "wb") as f:
            f.write(original)
        os.remove(self.saved)


def run(command, cwd, log, timeout=None):
    """Runs the command with its output in the log; answers its exit code and output."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              env=env, timeout=timeout)
        output = done.stdout.decode(errors="replace")
        code = done.returncode
    except subprocess.TimeoutExpired:
        output, code = "", "timeout"
    log.write(output)
    log.flush()
    return code, output


def failed_tests(output):
    """The names of the failing tests in GoogleTest's or Qt Test's output, a few at most."""
    names = re.findall(r"^\[  FAILED  \] ([^\s,]+\.[^\s,]+)", output, re.M)
    names += re.findall(r"^FAIL!  : (\S+?\(.*?\)|\S+)", output, re.M)
    names = list(dict.fromkeys(names))
    return ", ".join(names[:3]) + (f" and {len(names) - 3} more" if len(names) > 3 else "")


def try_fault(number, fault, build, restorer, log):
    path, before, after = fault[:3]
    full = os.path.join(ROOT, path)
    with open(full, "rb") as f:
        original = f.read()
    count = original.count(before.encode())
    if count != 1:
        raise FaultNotApplicable(f"{number} {path}: its text now occurs {count} times")
    targets, programs = tests_of(path)
    restorer.change(full, original, original.replace(before.encode(), after.encode()))
    try:
        log.write(f"\n=== {number}: {path}\n--- {before!r}\n+++ {after!r}\n")
        log.flush()
        if run(["cmake", "--build", build, "--target", *targets], ROOT, log)[0] != 0:
            return "did not compile"
        for program in programs:
            code, output = run([os.path.join(build, program)],
                               os.path.join(build, os.path.dirname(program)), log, timeout=600)
            if code != 0:
                return f"noticed by {os.path.basename(program)}: {failed_tests(output) or code}"
        return "UNNOTICED"
    finally:
        restorer.restore(full, original)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--only", help="comma-separated fault numbers")
    parser.add_argument("--list", action="store_true", help="list the faults and stop")
    parser.add_argument("--check", action="store_true",
                        help="check, without building, that every fault can be tried, and stop")
    args = parser.parse_args()
    chosen = [int(n) for n in args.only.split(",")] if args.only else range(1, len(FAULTS) + 1)
    outside = [n for n in chosen if not 1 <= n <= len(FAULTS)]
    if outside:
        sys.exit(f"no fault numbered {', '.join(map(str, outside))}: there are {len(FAULTS)}")
    problems = unusable()
    if args.check:
        if problems:
            report_unusable(problems)
            return 1
        print(f"each of the {len(FAULTS)} faults applies exactly once, to a file with tests")
        return 0
    if args.list:
        for n in chosen:
            path, before, after = FAULTS[n - 1][:3]
            print(f"{n:3} {path}: {before.strip()!r} -> {after.strip()!r}")
        return 0

    if problems:
        report_unusable(problems)
        return 2

    build = os.path.abspath(args.build)
    restorer = Restorer(build)
    restorer.recover()
    # A termination signal ends the run the way Ctrl+C does, through the restoring finally.
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, signal.default_int_handler)

    # The unchanged tests must pass first, or no fault could be told from the state before.
    targets = sorted({t for n in chosen for t in tests_of(FAULTS[n - 1][0])[0]})
    programs = sorted({p for n in chosen for p in tests_of(FAULTS[n - 1][0])[1]})
    with open(os.path.join(build, "fault-pass.log"), "w") as log:
        if run(["cmake", "--build", build, "--target", *targets], ROOT, log)[0] != 0:
            sys.exit("the unchanged sources do not build; see fault-pass.log")
        for program in programs:
            if run([os.path.join(build, program)], os.path.join(build, os.path.dirname(program)),
                   log, timeout=600)[0] != 0:
                sys.exit(f"{program} fails without a fault; see fault-pass.log")
        results = {}
        interrupted = False
        stopped = None
        try:
            for n in chosen:
                start = time.monotonic()
                results[n] = try_fault(n, FAULTS[n - 1], build, restorer, log)
                print(f"{n:3} {FAULTS[n - 1][0]}: {results[n]} ({time.monotonic() - start:.0f} s)",
                      flush=True)
        except KeyboardInterrupt:
            interrupted = True
            print("interrupted; the source is restored")
        except FaultNotApplicable as error:
            stopped = f"{error}; the run stops with the source as it was"
        finally:
            restorer.recover()
        if not interrupted:
            # The test programs go back to the unchanged sources.
            run(["cmake", "--build", build, "--target", *targets], ROOT, log)
    if stopped:
        sys.exit(stopped)

    tried = len(results)
    compiled = [r for r in results.values() if r != "did not compile"]
    noticed = [r for r in compiled if r.startswith("noticed")]
    unnoticed = [n for n, r in results.items() if r == "UNNOTICED"]
    harmless = [n for n in unnoticed if len(FAULTS[n - 1]) > 3]
    print(f"\ntried {tried}, compiled {len(compiled)}, "
          f"noticed {len(noticed)}, unnoticed {len(unnoticed)} "
          f"({len(harmless)} of them cannot change a result)")
    for n in unnoticed:
        path, before, after = FAULTS[n - 1][:3]
        print(f"  unnoticed {n}: {path}: {before.strip()!r} -> {after.strip()!r}")
        if n in harmless:
            print(f"      cannot change a result: {FAULTS[n - 1][3]}")
    return 130 if interrupted else 1 if len(unnoticed) > len(harmless) else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        sys.exit("interrupted before any fault was tried")
