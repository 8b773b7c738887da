#!/usr/bin/env bash
# ./test-web.sh: the browser's builds and their checks. The engine built for wasm32 with its
# tests and fingerprint under Node (scripts/cross-test.sh wasm); the browser driver on a page of
# its own and a minimal Qt window (tests/web/check.sh); Kelvora and Bounzel built for the browser
# (scripts/build-web.sh) and used in headless Chromium (tests/web/check_programs.sh). Qt for
# WebAssembly is built from Debian's source once and cached (scripts/build-qt-wasm.sh). Apart
# from ./test.sh for time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh web

echo "== the engine on wasm32 under Node, and its fingerprint against x86-64"
scripts/cross-test.sh wasm build
echo "== the browser driver, and a minimal Qt window in Chromium"
tests/web/check.sh
echo "== Kelvora and Bounzel built for the browser"
scripts/build-web.sh
cmake --build build --target kelvora-solve
echo "== Kelvora and Bounzel in Chromium"
tests/web/check_programs.sh build
