#!/usr/bin/env bash
# What `./run.sh` costs a new user on a fresh Debian 12 machine: the packages it downloads and
# installs, and the time from typing the command to Kelvora's window shown.
#
# The fresh machine is a Debian 12 root made by debootstrap (its standard variant, from the
# archive and suites this machine's apt uses, once, kept in WORK/base). Each run copies it, unpacks
# the given commit of this checkout into it, and runs ./run.sh there as root, with the window
# going to a private Xvfb of this machine. The window is seen when it is mapped on that display.
#
# Usage: bench/fresh_start.sh [commit] [work folder]   (as root; needs debootstrap and Xvfb)
# Prints one line per stage, seconds from the start of ./run.sh:
#   packages N, downloaded MB, installed MB; build configured at S; window shown at S.
set -euo pipefail
commit=${1:-HEAD}
work=${2:-/var/tmp/kelvora-fresh}
checkout=$(cd "$(dirname "$0")/.." && pwd)
"$checkout/scripts/install-deps.sh" fresh
source "$checkout/tests/real/xvfb_lib.sh"
REAL_TIMEOUT=${FRESH_TIMEOUT:-3600}

base=$work/base
root=$work/root
if [ ! -x "$base/bin/bash" ]; then
    # The first archive of the machine's own sources that carries Debian 12 itself.
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
    note "debootstrap bookworm from the machine's archive into $base"
    rm -rf "$base"
    debootstrap bookworm "$base" "$mirror" >"$work.debootstrap.log" 2>&1 ||
        fail "debootstrap failed: $(tail -n 5 "$work.debootstrap.log")"
    # The same archives and suites as this machine (updates and security included).
    cp /etc/apt/sources.list.d/*.sources "$base/etc/apt/sources.list.d/" 2>/dev/null || true
    rm -f "$base/var/cache/apt/archives/"*.deb
fi

rm -rf "$root"
cp -a "$base" "$root"
mkdir -p "$root/root/kelvora"
git -C "$checkout" archive "$commit" | tar -x -C "$root/root/kelvora"
# dpkg's count of the installed packages and the sum of their installed sizes in KiB.
installed() {
    chroot "$root" dpkg-query -W -f='${Installed-Size}\n' |
        awk '{ n++; s += $1 } END { print n, s }'
}
read -r packages_before kib_before < <(installed)

start_xvfb
mkdir -p "$root/tmp/.X11-unix"
# The chroot gets /proc, /dev and the X socket in a mount namespace of its own, so that the
# mounts go with it, whatever happens.
started=$SECONDS
setsid unshare --mount --propagation private bash -c '
    root=$1
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
        LANG=C.UTF-8 DISPLAY="$2" QT_QPA_PLATFORM=xcb bash -c "cd /root/kelvora && ./run.sh"
' fresh "$root" "$DISPLAY" >"$work_dir/program.log" 2>&1 &
started_pids+=($!)

configured() { [ -f "$root/root/kelvora/build/CMakeCache.txt" ]; }
wait_until "$REAL_TIMEOUT" configured || fail "./run.sh did not configure a build"
configured_at=$((SECONDS - started))
note "build configured at ${configured_at} s"
# Kelvora's window is known by its X11 class.
shown() { xdotool search --onlyvisible --class '^Kelvora$' >/dev/null; }
wait_until "$REAL_TIMEOUT" shown || fail "Kelvora's window did not show"
shown_at=$((SECONDS - started))

read -r packages_after kib_after < <(installed)
downloaded=$(du -cm "$root/var/cache/apt/archives/"*.deb | tail -n 1 | cut -f1)
lists=$(du -sm "$root/var/lib/apt/lists" | cut -f1)
echo "commit $(git -C "$checkout" rev-parse --short "$commit")"
echo "packages installed: $((packages_after - packages_before))"
echo "downloaded: ${downloaded} MB of packages, ${lists} MB of package lists"
echo "installed: $(((kib_after - kib_before) / 1024)) MB"
echo "build configured at: ${configured_at} s"
echo "window shown at: ${shown_at} s"
