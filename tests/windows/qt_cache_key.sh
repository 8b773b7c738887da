#!/usr/bin/env bash
# The key of the cached Qt for Windows (scripts/build-qt-windows.sh --key) follows what Qt is
# built with, and nothing of the checkout's place: the script, its library and the toolchain file
# copied elsewhere give the same key; the copy with one host path set otherwise in its toolchain,
# or with one more configure argument, gives another. Nothing is built.
# Usage: qt_cache_key.sh
source "$(dirname "$0")/../support/check_lib.sh"
top=$(cd "$(dirname "$0")/../.." && pwd)
copy=$work_dir/tree

mkdir -p "$copy/scripts" "$copy/cmake/toolchains"
cp "$top/scripts/build-qt-windows.sh" "$top/scripts/qt_source_lib.sh" "$copy/scripts/"
cp "$top/cmake/toolchains/windows.cmake" "$copy/cmake/toolchains/"
copy_key() { "$copy/scripts/build-qt-windows.sh" --key; }
key=$("$top/scripts/build-qt-windows.sh" --key)
[ "$(copy_key)" = "$key" ] || fail "the same script and toolchain elsewhere give another key"

echo 'set(QT_HOST_PATH_CMAKE_DIR /usr/lib/cmake)' >>"$copy/cmake/toolchains/windows.cmake"
[ "$(copy_key)" != "$key" ] ||
    fail "another QT_HOST_PATH_CMAKE_DIR in the toolchain gives the same key"
cp "$top/cmake/toolchains/windows.cmake" "$copy/cmake/toolchains/"

sed -i '/^configure_args=($/a\    -DFEATURE_gif=OFF' "$copy/scripts/build-qt-windows.sh"
! cmp -s "$top/scripts/build-qt-windows.sh" "$copy/scripts/build-qt-windows.sh" ||
    fail "no line 'configure_args=(' in scripts/build-qt-windows.sh to add an argument to"
[ "$(copy_key)" != "$key" ] || fail "one more configure argument gives the same key"
note "key $key: the same elsewhere, another for another host path or configure argument"
