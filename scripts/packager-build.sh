#!/usr/bin/env bash
# A distribution packager's build: configured as Debian's package tools configure a CMake project
# (build type None with dpkg-buildflags' compiler and linker flags, prefix /usr, tests off), with
# GoogleTest and Google Benchmark hidden from CMake, built, installed into a scratch prefix and
# checked there as an installed program is (tests/real/install_check.sh). Also fails when the
# configure looked for anything only the tests or the benchmarks use: a lookup leaves its
# result in the cache, found or not.
# Usage: scripts/packager-build.sh [build dir]   (build-packager by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_info.sh
build=${1:-build-packager}

CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
    cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DKELVORA_WERROR=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

looked_up=$(grep -oE '^(GTest_DIR|GMock_DIR|benchmark_DIR|Qt6Test_DIR|UNRTF_PROGRAM)[:=]' \
    "$build/CMakeCache.txt" | tr -d ':=' | xargs || true)
if [ -n "$looked_up" ]; then
    echo "FAIL: a build without tests looked for what only tests use: $looked_up" >&2
    exit 1
fi

cmake --build "$build"
version=$(build_version "$build")
bash tests/real/install_check.sh cmake "$build" "$version"
