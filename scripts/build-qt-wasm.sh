#!/usr/bin/env bash
# Qt for WebAssembly, built from Debian's own source package of the Qt the machine has (qt6-base,
# the version of qt6-base-dev-tools) with Debian's emscripten and Debian's host tools (moc, rcc,
# uic through -qt-host-path): Core, Gui, Widgets and the wasm platform plug-in, static, release.
# With Asyncify (the default) a modal dialog's exec() returns to the browser while it waits, as
# the programs' message boxes need; --no-asyncify builds without it, smaller; --slim with it and
# without the parts of Qt Widgets and Gui the programs do not use. It goes into a cache
# folder outside the checkout, named by a key of the version, the options and the toolchain, and
# is reused while they match.
# Prints the prefix of the installed Qt as its last line. A build with it (PREFIX/bin/qt-cmake)
# needs EMSDK set to the EMSDK folder beside it, PREFIX/../emsdk, and NODE_PATH=/usr/share/nodejs.
# Usage: scripts/build-qt-wasm.sh [--asyncify|--no-asyncify|--slim] [--key|--cached]
#   (--key prints the key and stops; --cached prints the prefix when this Qt is built and cached,
#   and fails without building it otherwise; KELVORA_CACHE overrides ~/.cache/kelvora)
set -euo pipefail
cd "$(dirname "$0")/.."

qt_label="Qt for WebAssembly"
source scripts/qt_source_lib.sh
source scripts/emsdk_lib.sh

variant=asyncify mode=""
for argument in "$@"; do
    case $argument in
        --asyncify) variant=asyncify ;;
        --no-asyncify) variant=plain ;;
        --slim) variant=slim ;;
        --key | --cached) mode=$argument ;;
        *)
            echo "usage: $0 [--asyncify|--no-asyncify|--slim] [--key|--cached]" >&2
            exit 2
            ;;
    esac
done

# Every argument that reaches Qt's configure. They, the machine's Qt version and the toolchain's
# packages' versions (emscripten and the compilers it runs) make the key, so that a change to any
# of them gives a new build.
configure_args=(
    -platform wasm-emscripten -qt-host-path /usr -release -static
    -nomake examples -nomake tests
    # Modules and services nothing of ours uses.
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-dbus
)
if [ "$variant" != plain ]; then
    configure_args+=(-device-option QT_EMSCRIPTEN_ASYNCIFY=1)
fi
# The slim variant also leaves out the widgets, dialogs, image formats and text formats that
# neither program nor the dialogs they open (message boxes, Qt's file dialog) use.
if [ "$variant" = slim ]; then
    for feature in graphicsview mdiarea calendarwidget datetimeedit dial lcdnumber dockwidget \
        toolbox wizard colordialog fontdialog fontcombobox progressdialog errormessage \
        splashscreen syntaxhighlighter undocommand undostack undogroup undoview keysequenceedit \
        columnview tablewidget treewidget movie gif jpeg imageformat_bmp imageformat_ppm \
        imageformat_xbm textodfwriter textmarkdownreader textmarkdownwriter pdf; do
        configure_args+=(-no-feature-$feature)
    done
fi
# Qt's host tools' CMake packages, where Debian installs them.
configure_args+=(-- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
# Our changes to Qt's source for the browser, each a patch with its reason at its head.
patches=(scripts/qt-patches/wasm-*.patch)
base_version=$(qt_base_version)
key=$( (
    echo "$base_version"
    printf '%s\n' "${configure_args[@]}"
    cat "${patches[@]}"
    emsdk_toolchain_versions
) | qt_key)
if [ "$mode" = --key ]; then
    echo "$key"
    exit 0
fi
root=$(qt_cache_root "wasm-$variant" "$key")
prefix=$root/install
qt_reuse "$root" "$prefix" "$mode"

started=$SECONDS
base_src=$(qt_fetch_source "$root")
for patch in "${patches[@]}"; do
    stage "applying $(basename "$patch")"
    patch -d "$base_src" -p1 --quiet <"$patch"
done
# The EMSDK folder stays beside the installed Qt: Qt's CMake files for wasm load emscripten's
# toolchain file through it.
emsdk_make "$root/emsdk"
emsdk_environment "$root/emsdk"
build=$root/build
mkdir -p "$build"
stage "configuring qtbase ($variant)"
logged "$root/configure.log" end \
    env -C "$build" "$base_src/configure" -prefix "$prefix" "${configure_args[@]}"
stage "fetched and configured in $((SECONDS - started)) s; building qtbase"
logged "$root/build.log" failed cmake --build "$build"
stage "installing qtbase"
cmake --install "$build" >/dev/null
rm -rf "$build" "$base_src"
touch "$root/done"
stage "built in $((SECONDS - started)) s, $(du -sm "$prefix" | cut -f1) MB installed"
echo "$prefix"
