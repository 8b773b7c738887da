#!/usr/bin/env bash
# scripts/install-deps.sh run|test|windows|web|fresh: installs with apt-get the packages of the
# named use that are missing. "run" is what building and starting the programs needs (./run.sh);
# "test" is that and everything the checks, the tests and the benchmarks use (./test.sh,
# ./fuzz.sh); "windows" what building for Windows and testing under Wine needs; "web" what
# building Qt, the engine and the programs for WebAssembly, testing the engine under Node and the
# pages in Chromium (tests/web/, with its npm packages) and the web benchmark need; "fresh" what
# bench/fresh_start.sh needs to make a fresh machine and watch it.
set -euo pipefail

# The packages by what they serve, each set in one place.
declare -A sets=(
    # Compiler, build tools and the Qt modules the programs link; lrelease for our translations.
    [build]="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
             libgl-dev qt6-l10n-tools"
    # What the programs show: the fonts they ask for and Qt's own texts in the user's language.
    [show]="fonts-liberation fonts-dejavu-core qt6-translations-l10n"
    # The format check, the tests' frameworks and scripts, the benchmarks.
    [check]="clang-format libgtest-dev libgmock-dev libbenchmark-dev python3 perl"
    # Real windows: X server and tools, screenshots, window manager, Wayland, palettes.
    [displays]="xvfb xauth x11-utils x11-apps xdotool imagemagick openbox weston qt6-wayland qt6ct
               util-linux"
    # Real readers of the files, and the checks of the package and its installed files.
    [readers]="unrtf libreoffice-writer-nogui appstream lintian dpkg-dev file desktop-file-utils
               libxml2-utils groff-base"
    # The sanitizers' and the fuzzers' compiler; the locales the tests run in.
    [sanitizers]="clang libclang-rt-14-dev locales"
    # The engine on other architectures, and everything on arm64.
    [cross]="g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user-static"
    # arm64's Qt and GoogleTest, installed beside the machine's own through Debian's multiarch;
    # apt upgrades the machine's copies of the libraries both share (libc6 among them) to the
    # version of the arm64 ones where they differ. Qt's SVG plug-ins are for the tests.
    [arm64]="qt6-base-dev:arm64 libgl-dev:arm64 libqt6svg6:arm64 libgtest-dev:arm64
             libgmock-dev:arm64"
    # Windows: the cross compiler (posix threads, as Qt needs), Wine to run what it builds, NSIS
    # for the installer, wixl for the MSI and msitools to read MSIs (the check of the MSI), and OCR
    # in Russian to read the installer's pages back.
    [mingw]="g++-mingw-w64-x86-64-posix wine wine64 nsis unzip wixl msitools tesseract-ocr
             tesseract-ocr-rus"
    # WebAssembly: Debian's emscripten, whose system libraries come prebuilt (it brings Node, which
    # runs what it builds, and the Node modules of its JavaScript tools), and the tools that fetch
    # and unpack qt6-base's source to build Qt for it.
    [wasm]="emscripten dpkg-dev"
    # The pages in a browser: Debian's Chromium, which the browser checks drive headless, and
    # brotli, which the web benchmark compresses with.
    [browser]="chromium brotli"
    # A fresh Debian root to try the set-up in.
    [machine]="debootstrap"
)
declare -A uses=(
    [run]="build show"
    [test]="build show check displays readers sanitizers cross arm64"
    [windows]="build show check displays readers mingw"
    [web]="build show check wasm browser"
    [fresh]="displays machine"
)

use=${1:-}
if [ -z "$use" ] || [ -z "${uses[$use]:-}" ]; then
    echo "usage: $0 run|test|windows|web|fresh" >&2
    exit 2
fi
packages=()
for set in ${uses[$use]}; do
    read -r -d '' -a listed <<<"${sets[$set]}" || true
    packages+=("${listed[@]}")
done
browser=false
[[ " ${uses[$use]} " != *" browser "* ]] || browser=true
# The browser checks' driver comes from npm: Debian's npm only where there is no npm command, so
# that a Node installed otherwise, with its own npm, is left as it is.
if $browser && ! command -v npm >/dev/null; then
    packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # A package named PACKAGE:ARCH needs its architecture known to dpkg before apt reads the
    # lists.
    for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\(.*\)$/\1/p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$arch" ||
            $sudo dpkg --add-architecture "$arch"
    done
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}"
fi

# The browser checks' driver (playwright-core, pinned by tests/web/package-lock.json), installed
# into tests/web/node_modules when it is missing or older than the lock file.
web=$(dirname "$0")/../tests/web
if $browser &&
    { [ ! -d "$web/node_modules" ] || [ "$web/package-lock.json" -nt "$web/node_modules" ]; }; then
    npm ci --prefix "$web" --no-audit --no-fund
fi
[ "$use" = test ] || exit 0

# The tests check that the C library's locale (a comma locale among them) changes nothing the
# programs read or write. The locales are enabled in /etc/locale.gen and built by locale-gen, as
# Debian does it, so that an upgrade of the C library, which rebuilds them from that file, keeps
# them.
generate=false
for name in ru_RU de_DE; do
    if ! grep -qx "$name.UTF-8 UTF-8" /etc/locale.gen; then
        # Uncommented where the file lists it, added where it does not.
        $sudo sed -i "s/^# *\($name\.UTF-8 UTF-8\)\$/\1/" /etc/locale.gen
        grep -qx "$name.UTF-8 UTF-8" /etc/locale.gen ||
            echo "$name.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
        generate=true
    fi
    locale -a | grep -qx "$name.utf8" || generate=true
done
if $generate; then
    $sudo locale-gen
fi
