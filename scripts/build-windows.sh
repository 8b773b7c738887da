#!/usr/bin/env bash
# Builds Kelvora, kelvora-solve and Bounzel for 64-bit Windows on this machine, and their
# installer, portable zip and MSI: Qt for Windows from Debian's source
# (scripts/build-qt-windows.sh, cached), the build-time image tool from the native build in
# build/, the programs cross-compiled with MinGW-w64 into build-windows-programs/ with warnings
# as errors, then CPack, then the MSI of the same install tree (scripts/build-msi.sh).
# Prints the paths of the MSI, the installer and the zip as its last three lines.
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

echo "== the MSI"
tree=$build/msi-tree
rm -rf "$tree"
cmake --install "$build" --prefix "$tree" >/dev/null
scripts/build-msi.sh "$tree" "$version" "$package.msi"
ls -U "$package.msi" "$package.exe" "$package.zip" # -U: in this order, not sorted
