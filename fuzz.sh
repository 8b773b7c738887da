#!/usr/bin/env bash
# ./fuzz.sh [seconds] [target...]   fuzzes each target (number, rtf, solve, csv, shortest; default
# all) for the given time (default 60 s) with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Builds with clang into build-fuzz/. New inputs are collected in build-fuzz/corpus/<target>/,
# the fuzzer's output in build-fuzz/fuzz-<target>.log; a failing input is written to
# build-fuzz/findings/ and the script stops with an error.
# Saved corpora (fuzz/corpus/<target>/) are read, not changed: to keep what a run found, merge
# it in minimised with
#   build-fuzz/fuzz/fuzz_<target> -merge=1 fuzz/corpus/<target> build-fuzz/corpus/<target>
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(number rtf solve csv shortest)

scripts/install-deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVORA_FUZZ=ON -DKELVORA_BENCH=OFF -DKELVORA_WERROR=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "== fuzz_$target for $seconds s"
    # Each input must finish within 10 s and the process stay under 2 GB.
    log="build-fuzz/fuzz-$target.log"
    status=0
    QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$log" || true
    if [ "$status" -ne 0 ]; then
        grep -E -A30 'ERROR|property does not hold|runtime error' "$log" | head -60 >&2 || true
        echo "fuzz_$target found a failing input: see $log and build-fuzz/findings/" >&2
        exit 1
    fi
done
