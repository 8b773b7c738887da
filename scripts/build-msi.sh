#!/usr/bin/env bash
# Builds the MSI of an install tree of the Windows build, for administrators who deploy software
# to many machines (msiexec /i kelvora-VERSION-windows-x86_64.msi /qn): the WiX source is written
# from the tree's files by scripts/msi-source.py, and wixl (Debian's package of that name, from
# msitools) builds the 64-bit package from it. wixl is the MSI builder Debian packages and runs
# here without Wine; it reads the WiX source format, as CPack's WIX generator would write it, but
# that generator needs the WiX tool set itself, which runs on Windows and Debian does not
# package. The WiX source is left beside the MSI.
# Usage: scripts/build-msi.sh TREE VERSION MSI
set -euo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 TREE VERSION MSI" >&2
    exit 2
fi
tree=$1 version=$2 msi=$(realpath "$3")
wxs=${msi%.msi}.wxs
"$(dirname "$0")/msi-source.py" "$tree" "$version" >"$wxs"
# wixl finds the files by their paths in the tree. What it does not know of the source it leaves
# out with only a warning, so whatever it prints fails the build.
if ! said=$(cd "$tree" && wixl --arch x64 --output "$msi" "$wxs" 2>&1) || [ -n "$said" ]; then
    echo "$said" >&2
    echo "$0: wixl did not build $msi as written in $wxs" >&2
    rm -f "$msi"
    exit 1
fi
