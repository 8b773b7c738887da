#!/usr/bin/env bash
# ./test-windows.sh: checks that the key of the cached Qt for Windows follows what Qt is built
# with; builds Kelvora, kelvora-solve and Bounzel for 64-bit Windows with their installer, zip
# and MSI (scripts/build-windows.sh; Qt for Windows is built from Debian's source once and
# cached), then tests them under Wine, each check in a Wine prefix of its own in a Russian
# locale: every test suite of the tree built for Windows and run by CTest under Wine, the engine's
# fingerprint against x86-64 Linux, kelvora-solve.exe against the Linux build byte for byte, the
# three programs at a console in code page 866, Kelvora's and Bounzel's windows in Xvfb, also at
# 150 % and 200 % against the Linux build's at scale 1.5 and 2, and the installers: NSIS's
# silently and clicked through in Russian, with its uninstaller, the zip and the MSI. Apart from
# ./test.sh for time; run it in full before every submission that touches what it builds.
set -euo pipefail
cd "$(dirname "$0")"

echo "== the key of Qt for Windows"
tests/windows/qt_cache_key.sh

scripts/build-windows.sh | tee build-windows.log
msi=$(tail -n 3 build-windows.log | head -n 1)
installer=$(tail -n 2 build-windows.log | head -n 1)
zip=$(tail -n 1 build-windows.log)
rm -f build-windows.log

echo "== every test suite for Windows under Wine, and the engine's fingerprint against x86-64"
scripts/cross-test.sh windows build

programs=$PWD/build-windows-programs/installed
rm -rf "$programs"
cmake --install build-windows-programs --prefix "$programs" >/dev/null
cmake --build build --target kelvora-solve kelvora bounzel
echo "== kelvora-solve.exe against the Linux build"
tests/windows/solve_outputs.sh build/cli/kelvora-solve "$programs"
echo "== the programs at a console in code page 866"
tests/windows/console.sh build "$programs"
echo "== Kelvora's window"
tests/windows/kelvora_window.sh build/cli/kelvora-solve "$programs"
echo "== Bounzel's window"
tests/windows/bounzel_window.sh "$programs"
echo "== both windows at 150 % and 200 % against the Linux build at scale 1.5 and 2"
tests/windows/high_dpi.sh build "$programs"
echo "== the installer and the zip"
tests/windows/installer.sh "$installer" "$zip"
echo "== the installer's pages, clicked through in Russian"
tests/windows/installer_pages.sh "$installer"
# The MSI as an administrator deploys it: installed, upgraded and removed with msiexec.
echo "== the MSI"
tests/windows/msi.sh "$msi" build-windows-programs
echo "== all Windows checks passed"
