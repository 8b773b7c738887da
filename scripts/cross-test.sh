#!/usr/bin/env bash
# scripts/cross-test.sh ARCH [REFERENCE]: builds for ARCH with Debian's cross compiler into
# build-ARCH/, runs the tests under the toolchain's emulator (qemu-user, or Wine), and compares
# the engine's fingerprint with the one of REFERENCE, a native build directory (default build/).
#  - arm64: the whole project, against Debian's arm64 Qt installed beside the machine's own
#    (multiarch); every test that needs no X server or Wayland, kelvora-solve's outputs against
#    REFERENCE's, and the Debian package, left in build-arm64/. The build-time image tool and the
#    reference solver come from REFERENCE, built here if needed.
#  - i386 and windows (64-bit, MinGW-w64): the engine and its tests, with GoogleTest built for
#    the target from /usr/src/googletest once, into build-ARCH/googletest/. (The Windows programs
#    are built and tested by ./test-windows.sh.)
# An engine-only native build is made in build-x86_64/ when REFERENCE has no fingerprint.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:?usage: scripts/cross-test.sh arm64|i386|windows [reference build directory]}
reference=${2:-build}
toolchain=$PWD/cmake/toolchains/$arch.cmake
[ -f "$toolchain" ] || { echo "no toolchain for $arch" >&2; exit 2; }
build=build-$arch
jobs=$(nproc)
# The emulator exactly as the toolchain gives it to CTest.
read -r -a emulator < <(sed -n 's/^set(CMAKE_CROSSCOMPILING_EMULATOR \(.*\))$/\1/p' "$toolchain" |
    sed "s|\${CMAKE_CURRENT_LIST_DIR}|$(dirname "$toolchain")|")
status=0
# engine_program NAME: a program of the engine's tests in the build, named as the target names
# its executables (NAME.exe on Windows).
engine_program() {
    local program=$build/tests/engine/$1
    [ -e "$program" ] || program=$program.exe
    echo "$program"
}

if [ "$arch" = arm64 ]; then
    [ -f "$reference/CMakeCache.txt" ] ||
        cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$reference" --target record_images kelvora-solve
    native_solver=$(realpath "$reference/cli/kelvora-solve")
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
        -DBUILD_TESTING=ON -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DKELVORA_HOST_TOOLS="$(realpath "$reference")/app" >/dev/null
    cmake --build "$build"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=1
else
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
    "${emulator[@]}" "$(engine_program engine_tests)" --gtest_brief=1 || status=1
fi

# Windows' C library writes its lines with CR LF.
"${emulator[@]}" "$(engine_program engine_fingerprint)" | tr -d '\r' >"$build/fingerprint.txt"
if [ ! -x "$reference/tests/engine/engine_fingerprint" ]; then
    reference=build-x86_64
    cmake -S . -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
        -DKELVORA_ENGINE_ONLY=ON >/dev/null
    cmake --build "$reference" --target engine_fingerprint
fi
"$reference/tests/engine/engine_fingerprint" >"$build/fingerprint-reference.txt"
echo "== $arch fingerprint against $(uname -m)"
# The x87 format gives the same outcome everywhere; binary128 decides the fingerprint's two
# triangles that are degenerate only up to rounding (a zero angle, collinear points) the other
# way (see README).
outcomes=--same-outcomes
[ "$arch" != arm64 ] || outcomes=--outcomes-differ-at=793,1156
scripts/compare-fingerprints.py "$outcomes" "$build/fingerprint-reference.txt" \
    "$build/fingerprint.txt" || status=1

if [ "$arch" = arm64 ]; then
    echo "== kelvora-solve on arm64 against $(uname -m)"
    tests/arm64/solve_outputs.sh "$native_solver" "$build/cli/kelvora-solve" \
        "${emulator[@]}" || status=1
    echo "== the Debian package for arm64"
    (cd "$build" && cpack >/dev/null) || status=1
    deb=$(ls "$build"/kelvora_*_arm64.deb)
    echo "$deb: $(du -k "$deb" | cut -f1) KiB, depends on: $(dpkg-deb -f "$deb" Depends)"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print "  " $6 }'
fi
exit $status
