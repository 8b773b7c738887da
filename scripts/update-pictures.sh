#!/usr/bin/env bash
# scripts/update-pictures.sh [BUILD]: takes the README's pictures of Kelvora's and Bounzel's
# windows with the real-window check that makes them (tests/real/pictures.sh, the test
# real_pictures: in Xvfb under openbox, in a Russian locale, each window checked for what it must
# show) from the programs of BUILD (default build/, built here if needed) and copies them into
# docs/images/kelvora.png and docs/images/bounzel.png, to be committed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target kelvora bounzel
pictures=$build/tests/real/pictures
bash tests/real/pictures.sh "$build/app/kelvora" "$build/ball/bounzel" "$pictures"
mkdir -p docs/images
for name in kelvora bounzel; do
    cp "$pictures/$name.png" "docs/images/$name.png"
done
git status --short docs/images 2>/dev/null || true
