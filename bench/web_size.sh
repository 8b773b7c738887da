#!/usr/bin/env bash
# What pages for the browser cost, side by side in one run: for each page folder (DIR/index.html,
# or DIR/PAGE, which loads NAME.js and NAME.wasm through qtloader.js), the bytes of every file the page loads,
# as served, after gzip -9 and after brotli -q 11, per file and in all, and in all as sent by a
# server that gzip-encodes (zlib's level 9); and the time from navigation to the first painted
# frame of its canvas (a picture that is not uniform) in headless Chromium, the median of 5 loads,
# each in a fresh browser context with an empty cache from a server that forbids caching, the
# pages taking turns. Each page's figures are also given as ratios to the first page's, the
# reference. The work is done by bench/web/web_size.mjs; bench/README.md tells more.
# Usage: bench/web_size.sh REFERENCE_DIR:NAME[:PAGE] [OTHER_DIR:NAME[:PAGE]...]
#   e.g. bench/web_size.sh build-web-minimal-default:minimal build-web-minimal-oz:minimal
# Needs scripts/install-deps.sh web (Chromium, brotli, tests/web/node_modules). About a minute for
# two to four pages of Qt's size: half a minute of brotli -q 11 (the pages' files side by side)
# and seven loads a page.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ $# -eq 0 ]; then
    echo "usage: $0 REFERENCE_DIR:NAME[:PAGE] [OTHER_DIR:NAME[:PAGE]...]" >&2
    exit 2
fi
for page in "$@"; do
    dir=${page%%:*}
    if [ "$dir" = "$page" ] || [ ! -f "$dir/index.html" ]; then
        echo "$0: '$page' is not DIR:NAME[:PAGE] of a folder with an index.html" >&2
        exit 2
    fi
done
for tool in chromium gzip brotli node; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: no $tool; run scripts/install-deps.sh web" >&2
        exit 1
    fi
done
[ -d "$here/../tests/web/node_modules/playwright-core" ] ||
    { echo "$0: no tests/web/node_modules; run scripts/install-deps.sh web" >&2; exit 1; }
exec node "$here/web/web_size.mjs" "$@"
