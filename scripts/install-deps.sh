#!/usr/bin/env bash
# Installs with apt-get whatever the build, the programs and the tests need and is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth x11-utils x11-apps xdotool imagemagick unrtf desktop-file-utils perl
    clang libclang-rt-14-dev locales
    qt6-translations-l10n qt6-wayland weston openbox util-linux qt6ct
    appstream lintian dpkg-dev file libreoffice-writer-nogui libxml2-utils groff-base
    g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user-static python3
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}"
fi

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
