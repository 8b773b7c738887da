# shellcheck shell=bash
# Sourced from the top of the tree by scripts/cross-test.sh: GoogleTest and the engine with its
# tests built for another architecture, its programs run under the build's emulator, and its
# fingerprint compared with the native engine's. Each function checks
# its steps itself, as a caller may test its outcome (function || status=1), which suspends set -e
# inside it.
source scripts/build_info.sh

# cross_gtest ARCH: GoogleTest built for ARCH (cmake/toolchains/ARCH.cmake) from
# /usr/src/googletest once, into build-ARCH/googletest/; prints the folder of its CMake package.
cross_gtest() {
    local toolchain=$PWD/cmake/toolchains/$1.cmake gtest=$PWD/build-$1/googletest
    [ -f "$toolchain" ] || {
        echo "no toolchain for $1" >&2
        return 2
    }
    if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
        cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$gtest/install" \
            -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >/dev/null &&
            cmake --build "$gtest/build" >/dev/null &&
            cmake --install "$gtest/build" >/dev/null || return
    fi
    echo "$gtest/install/lib/cmake/GTest"
}

# engine_cross_build ARCH: the engine and its tests for ARCH in build-ARCH/, warnings as errors,
# with GoogleTest built for the target (cross_gtest).
engine_cross_build() {
    local gtest
    gtest=$(cross_gtest "$1") || return
    cmake -S . -B "build-$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
        -DKELVORA_ENGINE_ONLY=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/$1.cmake" \
        -DGTest_DIR="$gtest" >/dev/null &&
        cmake --build "build-$1" --target engine_tests engine_fingerprint
}

# engine_run BUILD NAME ARGUMENTS...: runs the program NAME of the engine's tests in BUILD (named
# as the target names its executables: NAME.exe on Windows, NAME.js on wasm32) under the build's
# emulator.
engine_run() {
    local program=$1/tests/engine/$2 emulator=() suffix
    build_emulator "$1" emulator || return
    shift 2
    for suffix in "" .exe .js; do
        [ ! -e "$program$suffix" ] || break
    done
    program=$program$suffix
    "${emulator[@]}" "$program" "$@"
}

# native_fingerprint REFERENCE FILE: writes the native engine's fingerprint into FILE, from
# REFERENCE's engine_fingerprint when REFERENCE is configured with the tests, else from an
# engine-only native build in build-x86_64/; built first either way, so that it is the engine of
# the sources as they are. Prints the build it used.
native_fingerprint() {
    local native=$1
    if [ ! -f "$native/CMakeCache.txt" ] || ! build_has_tests "$native"; then
        native="build-x86_64"
        cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
            -DKELVORA_ENGINE_ONLY=ON >/dev/null || return
    fi
    cmake --build "$native" --target engine_fingerprint >&2 &&
        "$native/tests/engine/engine_fingerprint" >"$2" &&
        echo "$native"
}

# fingerprint_compare BUILD REFERENCE OUTCOMES: the engine's fingerprint of the cross build BUILD,
# run under its emulator, against the native one (native_fingerprint REFERENCE), compared by
# scripts/compare-fingerprints.py with OUTCOMES, its option for the solves' outcomes
# (--same-outcomes, or --outcomes-differ-at=...); leaves both in BUILD.
fingerprint_compare() {
    local build=$1 outcomes=$3 native
    native=$(native_fingerprint "$2" "$build/fingerprint-reference.txt") || return
    echo "== the engine's fingerprint of $build against $native's ($(uname -m))"
    # Windows' C library writes its lines with CR LF. (The callers set pipefail.)
    engine_run "$build" engine_fingerprint | tr -d '\r' >"$build/fingerprint.txt" &&
        scripts/compare-fingerprints.py "$outcomes" "$build/fingerprint-reference.txt" \
            "$build/fingerprint.txt"
}
