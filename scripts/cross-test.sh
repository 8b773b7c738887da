#!/usr/bin/env bash
# scripts/cross-engine.sh ARCH [REFERENCE]: builds the engine and its tests for ARCH (i386,
# arm64 or windows, the last for 64-bit Windows with MinGW-w64) with Debian's cross compiler into
# build-ARCH/, runs the tests and the fingerprint under the toolchain's emulator (qemu-user, or
# Wine), and compares the fingerprint with the one of REFERENCE, a native build directory
# (default build/; an engine-only build is made in build-x86_64/ when it has no fingerprint).
# GoogleTest is built for ARCH from /usr/src/googletest once, into build-ARCH/googletest/.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:?usage: scripts/cross-engine.sh i386|arm64|windows [reference build directory]}
reference=${2:-build}
toolchain=$PWD/cmake/toolchains/$arch.cmake
[ -f "$toolchain" ] || { echo "no toolchain for $arch" >&2; exit 2; }
build=build-$arch
gtest=$PWD/$build/googletest

if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$gtest/install" \
        -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >/dev/null
    cmake --build "$gtest/build" >/dev/null
    cmake --install "$gtest/build" >/dev/null
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
    -DKELVORA_ENGINE_ONLY=ON -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DGTest_DIR="$gtest/install/lib/cmake/GTest" >/dev/null
cmake --build "$build" --target engine_tests engine_fingerprint

# The emulator exactly as the toolchain gives it to CTest.
read -r -a emulator < <(sed -n 's/^set(CMAKE_CROSSCOMPILING_EMULATOR \(.*\))$/\1/p' "$toolchain" |
    sed "s|\${CMAKE_CURRENT_LIST_DIR}|$(dirname "$toolchain")|")
# A test program of the build, named as the target names its executables (NAME.exe on Windows).
program() { ls "$build/tests/engine/$1" "$build/tests/engine/$1.exe" 2>/dev/null | head -n 1; }
status=0
"${emulator[@]}" "$(program engine_tests)" --gtest_brief=1 || status=1
# Windows' C library writes its lines with CR LF.
"${emulator[@]}" "$(program engine_fingerprint)" | tr -d '\r' >"$build/fingerprint.txt"

if [ ! -x "$reference/tests/engine/engine_fingerprint" ]; then
    reference=build-x86_64
    cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
        -DKELVORA_ENGINE_ONLY=ON >/dev/null
    cmake --build "$reference" --target engine_fingerprint
fi
"$reference/tests/engine/engine_fingerprint" >"$build/fingerprint-reference.txt"
echo "== $arch fingerprint against $(uname -m)"
# The x87 format gives the same outcome everywhere; binary128 may decide a degenerate triangle
# (a zero angle or collinear points only after rounding) the other way (see README).
same=()
[ "$arch" != arm64 ] && same=(--same-outcomes)
scripts/compare-fingerprints.py "${same[@]}" "$build/fingerprint-reference.txt" "$build/fingerprint.txt" || status=1
exit $status
