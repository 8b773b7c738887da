#!/usr/bin/env bash
# Qt for Windows, built from Debian's own source package of the Qt the machine has (qt6-base, the
# version of qt6-base-dev-tools), cross-compiled with MinGW-w64 and Debian's host tools (moc, rcc,
# uic through QT_HOST_PATH): only what the programs and their tests use (Core, Gui, Widgets,
# Test, the Windows platform plug-in and styles), shared, release. It goes into a cache folder
# outside the checkout, named by a key of the version, the options and the toolchain, and is
# reused while they match.
# Prints the prefix of the installed Qt as its last line.
# Usage: scripts/build-qt-windows.sh [--key|--cached]   (--key prints the key and stops; --cached
# prints the prefix when this Qt is built and cached, and fails without building it otherwise;
# KELVORA_CACHE overrides ~/.cache/kelvora)
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain=$PWD/cmake/toolchains/windows.cmake

qt_label="Qt for Windows"
source scripts/qt_source_lib.sh
base_version=$(qt_base_version)

# Every argument that reaches Qt's configure besides the toolchain file. They and the toolchain
# file's text (the compilers, the host tools' paths) make the key, so that a change to any of
# them gives a new build; the file is keyed by its text, so the checkout's place does not matter.
configure_args=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Modules and services nothing of ours uses.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    # Without ICU: the RTF library converts code pages through the system's own conversion.
    -DFEATURE_icu=OFF
    # Debian's source leaves out the tablet library; the platform plug-in needs OpenGL (desktop
    # OpenGL through MinGW's opengl32).
    -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop
)
key=$( (
    echo "$base_version"
    printf '%s\n' "${configure_args[@]}"
    cat "$toolchain"
) | qt_key)
if [ "${1:-}" = --key ]; then
    echo "$key"
    exit 0
fi
root=$(qt_cache_root windows "$key")
prefix=$root/install
qt_reuse "$root" "$prefix" "${1:-}"
base_src=$(qt_fetch_source "$root")

# build_module NAME SOURCE CMAKE-ARGUMENTS...: configures, builds and installs one Qt module.
build_module() {
    local name=$1 source=$2 build=$root/build-$1
    shift 2
    stage "configuring $name"
    logged "$root/$name-configure.log" end \
        cmake -S "$source" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    stage "building $name"
    logged "$root/$name-build.log" failed cmake --build "$build"
    stage "installing $name"
    cmake --install "$build" >/dev/null
    rm -rf "$build"
}

started=$SECONDS
build_module qtbase "$base_src" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${configure_args[@]}"
rm -rf "$base_src"
touch "$root/done"
stage "built in $((SECONDS - started)) s, $(du -sm "$prefix" | cut -f1) MB installed"
echo "$prefix"
