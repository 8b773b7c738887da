#!/usr/bin/env bash
# The browser checks, as CI runs them: tests/web/browser.mjs on its own page, then the minimal Qt
# window (bench/web/minimal/, built for the browser into BUILD, by default build-web-minimal) in
# headless Chromium. Needs scripts/install-deps.sh web and Qt for WebAssembly, the programs' slim
# variant (scripts/build-qt-wasm.sh --slim, which the build runs and which builds Qt when it is
# not cached).
# Usage: tests/web/check.sh [BUILD]
source "$(dirname "$0")/../support/run_lib.sh"
cd "$(dirname "$0")/../.."

build=${1:-build-web-minimal}
note "building the minimal page into $build"
bounded_output 3600 bench/web/build_minimal.sh "$build" --slim >/dev/null
bounded_output 120 node tests/web/check_library.mjs
bounded_output 120 node tests/web/check_minimal.mjs "$build"
