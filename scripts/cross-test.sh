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
#    /usr/src/googletest once, into build-i386/googletest/ (scripts/cross_lib.sh, which
#    ./test-windows.sh uses for the engine on Windows).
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

case ${1:-} in
    arm64) test_arm64 ;;
    i386) test_i386 ;;
    *)
        echo "usage: scripts/cross-test.sh arm64|i386 [reference build directory]" >&2
        exit 2
        ;;
esac
exit $status
