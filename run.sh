#!/usr/bin/env bash
# ./run.sh [kelvora|bounzel]: installs what is missing, builds, starts the program.
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-kelvora}
case "$program" in
    kelvora) path=app/kelvora ;;
    bounzel) path=ball/bounzel ;;
    *) echo "usage: $0 [kelvora|bounzel]" >&2; exit 2 ;;
esac
scripts/install-deps.sh run
# A new build folder is configured without the tests, whose frameworks only ./test.sh installs;
# one that ./test.sh has configured keeps them.
switches=()
[ -f build/CMakeCache.txt ] || switches=(-DBUILD_TESTING=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${switches[@]}" >/dev/null
cmake --build build --target "$program"
exec "build/$path"
