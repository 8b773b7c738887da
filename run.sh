#!/usr/bin/env bash
# ./run.sh [kelvora|bounzel|web]: installs what is missing, builds, starts the program; "web"
# builds both for the browser and serves their page on 127.0.0.1 (port KELVORA_WEB_PORT, 8000 by
# default) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-kelvora}
case "$program" in
    kelvora) path=app/kelvora ;;
    bounzel) path=ball/bounzel ;;
    web)
        scripts/install-deps.sh web
        page=$(scripts/build-web.sh | tail -n 1)
        port=${KELVORA_WEB_PORT:-8000}
        echo "Kelvora и Bounzel в браузере: http://127.0.0.1:$port/ (Ctrl+C останавливает)"
        # Python's server gives a .wasm file its MIME type, application/wasm.
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
        ;;
    *) echo "usage: $0 [kelvora|bounzel|web]" >&2; exit 2 ;;
esac
scripts/install-deps.sh run
# A new build folder is configured without the tests, whose frameworks only ./test.sh installs;
# one that ./test.sh has configured keeps them.
switches=()
[ -f build/CMakeCache.txt ] || switches=(-DBUILD_TESTING=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${switches[@]}" >/dev/null
cmake --build build --target "$program"
exec "build/$path"
