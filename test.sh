#!/usr/bin/env bash
# ./test.sh: installs what is missing, checks the formatting and that every target links what it
# includes (scripts/check-links.py, a configure without a build), builds and runs every test twice
# (optimised Release build at -O3, then AddressSanitizer + UndefinedBehaviorSanitizer at -O2),
# and checks that the engine gives bit-identical results at -O3, at -O0 and under the
# sanitizers; builds the programs as a distribution packager does (no tests, the test frameworks
# hidden) and checks them installed; then builds the engine and its tests for i386, and the whole
# project with its tests and its Debian package for arm64, and runs them under qemu-user. Every
# build here treats compiler warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
scripts/check-format.sh
# Every fault of the fault pass still applies to the sources (seconds; the pass itself is not run).
scripts/fault-pass.py --check
scripts/check-links.py

configure() { # build dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DKELVORA_WERROR=ON "$@" >/dev/null
}
jobs=$(nproc)

echo "== normal build (Release)"
configure build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKELVORA_BENCH=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== engine at -O0"
configure build-o0 -DCMAKE_BUILD_TYPE=Debug -DKELVORA_ENGINE_ONLY=ON
cmake --build build-o0 --target engine_fingerprint

echo "== sanitizer build"
configure build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_SANITIZE=ON -DKELVORA_BENCH=OFF
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE no-sanitizer

echo "== engine results identical across builds"
fingerprint() { "$1/tests/engine/engine_fingerprint"; }
reference=$(fingerprint build)
for dir in build-o0 build-asan; do
    if [ "$(fingerprint "$dir")" != "$reference" ]; then
        echo "engine results in $dir differ from the -O3 build" >&2
        diff <(echo "$reference") <(fingerprint "$dir") | head -20 >&2
        exit 1
    fi
done
echo "identical: $(echo "$reference" | wc -l) results"

echo "== the packager's build, installed into a scratch prefix"
scripts/packager-build.sh build-packager

echo "== the engine on i386 (cross-built, run under qemu-user)"
scripts/cross-test.sh i386 build
echo "== everything on arm64 (cross-built against arm64 Qt, run under qemu-user)"
scripts/cross-test.sh arm64 build
echo "== short fuzzing run of every target"
./fuzz.sh 20

echo "== all tests passed"
