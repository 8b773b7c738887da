#!/usr/bin/env bash
# scripts/cross-test.sh ARCH [REFERENCE]: builds for ARCH with Debian's cross compiler into
# build-ARCH/, runs the tests under the emulator that the toolchain gives CTest (qemu-user; read
# from the configured build, scripts/build_info.sh), and compares the engine's fingerprint with
# the native one of REFERENCE, a native build directory (default build/). Each architecture's
# steps are a function below:
#  - arm64: the whole project, against Debian's arm64 Qt installed beside the machine's own
#    (multiarch); every test that needs no X server or Wayland, kelvora-solve's outputs against
#    REFERENCE's, and the Debian package, left in build-arm64/. The build-time image tool and the
#    reference solver come from REFERENCE, configured and built here if needed.
#  - i386: the engine and its tests, with GoogleTest built for the target from
#    /usr/src/googletest once, into build-i386/googletest/ (scripts/cross_lib.sh).
#  - wasm: the engine and its tests for wasm32 with Debian's emscripten, run under Node
#    (cmake/toolchains/node-run.sh), with GoogleTest built for it as for i386.
#  - windows: the whole project with its tests, against Qt for Windows (scripts/build-qt-windows.sh)
#    and GoogleTest built for Windows; every test run by CTest under Wine (the toolchain's
#    emulator) in a fresh Wine prefix of a Russian user, build-windows/wine-prefix/. The window
#    tests run on the offscreen platform, as on Linux; the readers of the saved files (unrtf,
#    LibreOffice) are this machine's own, which Wine starts as Linux programs on the files the
#    Windows tests wrote (their temporary folder is on Wine's drive Z:, the machine's root), through
#    tests/support/host_run.sh, as Wine gives a test no handle to wait on a Linux program.
# The native fingerprint is built before it is compared: REFERENCE's when REFERENCE is configured
# with the tests, else that of an engine-only native build in build-x86_64/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cross_lib.sh
reference=${2:-build}
status=0

test_arm64() {
    local build=build-arm64 native_solver deb
    local -a emulator
    [ -f "$reference/CMakeCache.txt" ] ||
        cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$reference" --target record_images kelvora-solve
    native_solver=$(realpath "$reference/cli/kelvora-solve")
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
        -DBUILD_TESTING=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/arm64.cmake" \
        -DKELVORA_HOST_TOOLS="$(realpath "$reference")/app" >/dev/null
    cmake --build "$build"
    build_emulator "$build" emulator
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=1

    # binary128 decides the fingerprint's two triangles that are degenerate only up to rounding
    # (a zero angle, collinear points) the other way from the x87 format (see docs/platforms.md).
    fingerprint_compare "$build" "$reference" --outcomes-differ-at=793,1156 || status=1

    echo "== kelvora-solve on arm64 against $(uname -m)"
    tests/arm64/solve_outputs.sh "$native_solver" "$build/cli/kelvora-solve" \
        "${emulator[@]}" || status=1

    echo "== the Debian package for arm64"
    (cd "$build" && cpack >/dev/null) || status=1
    deb=$(ls "$build"/kelvora_*_arm64.deb)
    echo "$deb: $(du -k "$deb" | cut -f1) KiB, depends on: $(dpkg-deb -f "$deb" Depends)"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print "  " $6 }'
}

test_i386() {
    engine_cross_build i386
    engine_run build-i386 engine_tests --gtest_brief=1 || status=1
    # The x87 format gives the same outcome everywhere.
    fingerprint_compare build-i386 "$reference" --same-outcomes || status=1
}

test_wasm() {
    engine_cross_build wasm || {
        status=1
        return
    }
    engine_run build-wasm engine_tests --gtest_brief=1 || status=1
    # Binary128 decides the same two nearly degenerate triangles as on arm64 the other way from
    # the x87 format (see docs/platforms.md).
    fingerprint_compare build-wasm "$reference" --outcomes-differ-at=793,1156 || status=1
}

# windows_session BUILD QT: a fresh Wine prefix for BUILD's tests and the variables they run with:
# a Russian user (Wine takes the user's locale from LANG when it starts, as Windows keeps it in the
# user's settings), Qt's libraries found as a deployed program finds them beside itself, Qt Test's
# output on standard output (without a console Qt for Windows sends it to the debugger), and a
# temporary folder on drive Z:, where a Windows path names a file of this machine. Wine's server
# and its services are started for the whole session before the tests, by a program whose output
# goes nowhere: else the first tests to start would start them, and the services would hold those
# tests' output open (CTest waits for it) until the session ends, while many programs starting at
# once in a fresh prefix race to start the server (one of them then ends at once, with no output).
# The caller stops the server (wineserver -k).
windows_session() {
    local temp=$PWD/$1/wine-temp name
    # The caller's own Qt settings (a scale, a style) would reach every test through Wine.
    for name in $(compgen -e); do
        [[ $name != QT_* ]] || unset "$name"
    done
    export WINEPREFIX=$PWD/$1/wine-prefix LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
    export WINEPATH="Z:${2//\//\\}\\bin" QT_FORCE_STDERR_LOGGING=1
    rm -rf "$WINEPREFIX" "$temp"
    mkdir -p "$temp"
    cmake/toolchains/wine-run.sh reg add 'HKCU\Environment' /v TEMP /t REG_SZ \
        /d "Z:${temp//\//\\}" /f >/dev/null &&
        cmake/toolchains/wine-run.sh reg add 'HKCU\Environment' /v TMP /t REG_SZ \
            /d "Z:${temp//\//\\}" /f >/dev/null &&
        timeout 300 wineserver --wait &&
        wineserver --persistent &&
        cmake/toolchains/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1
}

# windows_corpus_texts BUILD: the real-world RTF documents of tests/rtf/corpus read by BUILD's
# reader under Wine, through Windows' own code-page conversion, give the same texts as read by the
# native reader of REFERENCE (configured with its tests here if it is not), each text kept by
# rtf_corpus_test (KELVORA_CORPUS_TEXT) into BUILD/corpus-text/; a document read otherwise is
# named with its code page. Run in the Windows session.
windows_corpus_texts() {
    local texts=$PWD/$1/corpus-text file page differ=0
    rm -rf "$texts"
    build_has_tests "$reference" ||
        cmake -S . -B "$reference" -G Ninja -DBUILD_TESTING=ON >/dev/null || return
    cmake --build "$reference" --target rtf_corpus_test >/dev/null || return
    # The texts are kept whether the test passes or not: its verdict is the suite's.
    KELVORA_CORPUS_TEXT=$texts/linux ctest --test-dir "$reference" -R '^rtf_corpus_test$' \
        >/dev/null || true
    KELVORA_CORPUS_TEXT="Z:$texts/windows" ctest --test-dir "$1" -R '^rtf_corpus_test$' \
        >/dev/null || true
    [ -d "$texts/linux" ] && [ -d "$texts/windows" ] || {
        echo "rtf_corpus_test kept no texts in $texts" >&2
        return 1
    }
    for file in "$texts"/linux/*.txt; do
        file=$(basename "$file")
        cmp -s "$texts/linux/$file" "$texts/windows/$file" && continue
        differ=1
        page=$(grep -ao 'ansicpg[0-9]*' "tests/rtf/corpus/${file%.txt}" | head -n 1)
        echo "${file%.txt} (code page ${page#ansicpg}) reads otherwise on Windows" >&2
    done
    [ "$differ" = 0 ] &&
        echo "-- the corpus's $(ls "$texts/linux" | wc -l) documents read as on Linux, character for character"
}

test_windows() {
    local build=build-windows qt gtest
    qt=$(scripts/build-qt-windows.sh | tail -n 1)
    gtest=$(cross_gtest windows)
    [ -f "$reference/CMakeCache.txt" ] ||
        cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$reference" --target record_images
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
        -DBUILD_TESTING=ON -DKELVORA_ENGINE_ONLY=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/windows.cmake" -DCMAKE_PREFIX_PATH="$qt" \
        -DGTest_DIR="$gtest" -DKELVORA_HOST_TOOLS="$(realpath "$reference")/app" >/dev/null
    cmake --build "$build"
    (
        trap 'wineserver -k 2>/dev/null' EXIT
        windows_session "$build" "$qt" || exit 1
        suite=0
        ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || suite=1
        windows_corpus_texts "$build" || suite=1
        exit "$suite"
    ) || status=1
    # MinGW-w64's long double is the x87 format: every solve has the same outcome as on x86-64.
    fingerprint_compare "$build" "$reference" --same-outcomes || status=1
}

case ${1:-} in
    arm64) test_arm64 ;;
    i386) test_i386 ;;
    wasm) test_wasm ;;
    windows) test_windows ;;
    *)
        echo "usage: scripts/cross-test.sh arm64|i386|wasm|windows [reference build directory]" >&2
        exit 2
        ;;
esac
exit $status
