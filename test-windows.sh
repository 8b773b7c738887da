#!/usr/bin/env bash
# ./test-windows.sh: checks that the key of the cached Qt for Windows follows what Qt is built
# with; builds Kelvora, kelvora-solve and Bounzel for 64-bit Windows with their installer and
# portable zip (scripts/build-windows.sh; Qt for Windows is built from Debian's source once and
# cached), then tests them under Wine, each check in a Wine prefix of its own in a Russian
# locale: the engine's tests and fingerprint against x86-64 Linux, kelvora-solve.exe against the
# Linux build byte for byte, Kelvora's and Bounzel's windows in Xvfb, also at 150 % and 200 %
# against the Linux build's at scale 1.5 and 2, and the installer with its uninstaller. Apart
# from ./test.sh for time; run it in full before every submission that touches what it builds.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/cross_lib.sh

echo "== the key of Qt for Windows"
tests/windows/qt_cache_key.sh

scripts/build-windows.sh | tee build-windows.log
installer=$(tail -n 2 build-windows.log | head -n 1)
zip=$(tail -n 1 build-windows.log)
rm -f build-windows.log

echo "== the engine for Windows under Wine, against x86-64 Linux"
# Its tests and its fingerprint, both run before stopping on either: MinGW-w64's long double is
# the x87 format, so every solve has the same outcome as on x86-64 Linux.
engine_cross_build windows
engine=0
engine_run build-windows engine_tests --gtest_brief=1 || engine=1
fingerprint_compare build-windows build --same-outcomes || engine=1
[ "$engine" = 0 ]

programs=$PWD/build-windows-programs/installed
rm -rf "$programs"
cmake --install build-windows-programs --prefix "$programs" >/dev/null
cmake --build build --target kelvora-solve kelvora bounzel
echo "== kelvora-solve.exe against the Linux build"
tests/windows/solve_outputs.sh build/cli/kelvora-solve "$programs"
echo "== Kelvora's window"
tests/windows/kelvora_window.sh build/cli/kelvora-solve "$programs"
echo "== Bounzel's window"
tests/windows/bounzel_window.sh "$programs"
echo "== both windows at 150 % and 200 % against the Linux build at scale 1.5 and 2"
tests/windows/high_dpi.sh build "$programs"
echo "== the installer and the zip"
tests/windows/installer.sh "$installer" "$zip"
echo "== all Windows checks passed"
