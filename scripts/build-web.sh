#!/usr/bin/env bash
# Builds Kelvora and Bounzel for the browser into build-web/, whose page/ folder is the page to
# serve (web/), with Qt for WebAssembly in its slim variant (scripts/build-qt-wasm.sh --slim:
# built once from Debian's source and cached) and the build-time image tool of the native build in build/ (configured
# without the tests where it is not configured yet). Prints the page folder as its last line.
# Needs scripts/install-deps.sh web. Usage: scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(scripts/build-qt-wasm.sh --slim | tail -n 1)
[ -f build/CMakeCache.txt ] ||
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target record_images >/dev/null
# Qt's CMake files read EMSDK when configuring (again, when the build regenerates), and
# emscripten's JavaScript tools find their modules through NODE_PATH when linking.
export EMSDK=$(dirname "$prefix")/emsdk NODE_PATH=/usr/share/nodejs
"$prefix/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DKELVORA_WERROR=ON -DKELVORA_HOST_TOOLS="$PWD/build/app" >/dev/null
cmake --build build-web
echo "$PWD/build-web/page"
