#!/usr/bin/env bash
# Runs a program of the wasm32 build (its .js file, which loads the .wasm beside it) under Node;
# the emulator that CTest and the scripts put before it. Emscripten's JavaScript support finds
# Debian's Node modules through NODE_PATH. Node's built-in fetch is off: the loader of
# emscripten 3.1.6 would take it for a browser's and fetch the .wasm file instead of reading it.
set -euo pipefail
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
exec node --no-experimental-fetch "$@"
