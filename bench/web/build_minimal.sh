#!/usr/bin/env bash
# Builds bench/web/minimal/ for the browser into BUILD (the page folder: index.html, minimal.js,
# minimal.wasm, qtloader.js), with Qt for WebAssembly from scripts/build-qt-wasm.sh.
#   --no-asyncify   with the Qt built without Asyncify (the default is the Asyncify one)
#   --slim          with the Qt the programs' page is built with (Asyncify, unused parts left out)
#   --flags=FLAGS   compile and link flags added to Release's (e.g. --flags=-Oz)
#   --wasm-opt      then runs Debian's wasm-opt -Oz over minimal.wasm
# Usage: bench/web/build_minimal.sh BUILD [--no-asyncify|--slim] [--flags=FLAGS] [--wasm-opt]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:?usage: $0 BUILD [--no-asyncify|--slim] [--flags=FLAGS] [--wasm-opt]}
shift
qt_args=() flags="" wasm_opt=false
for argument in "$@"; do
    case $argument in
        --no-asyncify | --slim) qt_args+=("$argument") ;;
        --flags=*) flags=${argument#--flags=} ;;
        --wasm-opt) wasm_opt=true ;;
        *)
            echo "usage: $0 BUILD [--no-asyncify|--slim] [--flags=FLAGS] [--wasm-opt]" >&2
            exit 2
            ;;
    esac
done

prefix=$(scripts/build-qt-wasm.sh "${qt_args[@]}" | tail -n 1)
# Qt's CMake files read EMSDK when configuring (again, when the build regenerates), and
# emscripten's JavaScript tools find their modules through NODE_PATH when linking.
export EMSDK=$(dirname "$prefix")/emsdk NODE_PATH=/usr/share/nodejs
"$prefix/bin/qt-cmake" -S bench/web/minimal -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DMINIMAL_WEB_FLAGS=$flags" >/dev/null
# wasm-opt works on what the link has just made: minimal.js gone, the program is linked again.
! $wasm_opt || rm -f "$build/minimal.js"
cmake --build "$build"
! $wasm_opt || wasm-opt -Oz "$build/minimal.wasm" -o "$build/minimal.wasm"
