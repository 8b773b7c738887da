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

stage() { echo "-- Qt for Windows: $*" >&2; }

# Debian's source version of an installed binary package: the version without a binNMU suffix.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
base_version=$(source_version qt6-base-dev-tools)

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
) | sha256sum | cut -c1-12)
if [ "${1:-}" = --key ]; then
    echo "$key"
    exit 0
fi
cache=${KELVORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvora}
root=$cache/qt-$base_version-windows-$key
prefix=$root/install
if [ -f "$root/done" ]; then
    stage "reused $prefix"
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = --cached ]; then
    stage "not built: no $root/done"
    exit 1
fi
rm -rf "$root"
mkdir -p "$root"

# apt-get source needs deb-src entries: the machine's own archives and suites, in a private apt
# state of this folder, so that the machine's apt configuration stays as it is.
apt_dir=$root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" \
        >"$apt_dir/sources.list.d/$(basename "$file")"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
else
    : >"$apt_dir/sources.list"
fi
apt_options=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
stage "fetching the source of qt6-base $base_version"
apt-get "${apt_options[@]}" -qq update
(cd "$root" && apt-get "${apt_options[@]}" -qq source --download-only \
    "qt6-base=$base_version" >/dev/null)
# apt has checked the files against the archive's signed index; dpkg-source, which has no keys
# to check the signature of the .dsc with, says so in its log.
(cd "$root" && dpkg-source -x qt6-base_*.dsc >"$root/dpkg-source.log" 2>&1)
base_src=$(ls -d "$root"/qt6-base-*/)

# build_module NAME SOURCE CMAKE-ARGUMENTS...: configures, builds and installs one Qt module.
build_module() {
    local name=$1 source=$2 build=$root/build-$1
    shift 2
    stage "configuring $name"
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "$@" \
        >"$root/$name-configure.log" 2>&1 || {
        tail -n 40 "$root/$name-configure.log" >&2
        exit 1
    }
    stage "building $name"
    cmake --build "$build" >"$root/$name-build.log" 2>&1 || {
        grep -B5 -A20 'FAILED' "$root/$name-build.log" | head -n 60 >&2
        exit 1
    }
    stage "installing $name"
    cmake --install "$build" >/dev/null
    rm -rf "$build"
}

started=$SECONDS
build_module qtbase "$base_src" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${configure_args[@]}"
rm -rf "$base_src" "$apt_dir"
touch "$root/done"
stage "built in $((SECONDS - started)) s, $(du -sm "$prefix" | cut -f1) MB installed"
echo "$prefix"
