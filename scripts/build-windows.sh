#!/usr/bin/env bash
# Builds Kelvora, kelvora-solve and Bounzel for 64-bit Windows on this machine, and their
# installer and portable zip: Qt for Windows from Debian's source (scripts/build-qt-windows.sh,
# cached), the build-time image tool from the native build in build/, the programs
# cross-compiled with MinGW-w64 into build-windows-programs/ with warnings as errors, then CPack.
# Prints the paths of the installer and the zip as its last two lines.
# Usage: scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_info.sh
scripts/install-deps.sh windows

echo "== the native build's image tool"
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target record_images

echo "== Qt for Windows"
qt=$(scripts/build-qt-windows.sh | tail -n 1)

echo "== the programs for Windows"
build=build-windows-programs
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_WERROR=ON \
    -DBUILD_TESTING=OFF -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/windows.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DKELVORA_HOST_TOOLS="$PWD/build/app" >/dev/null
cmake --build "$build"

echo "== the installer and the zip"
(cd "$build" && cpack >/dev/null)
version=$(build_version "$build")
package=$PWD/$build/kelvora-$version-windows-x86_64
ls "$package.exe" "$package.zip"
