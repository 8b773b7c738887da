#!/usr/bin/env bash
# What `./run.sh` costs a new user on a fresh Debian 12 machine: the packages it downloads and
# installs, and the time from typing the command to Kelvora's window shown.
#
# The fresh machine is a Debian 12 root made by debootstrap (bench/fresh_root.sh: its standard
# variant, from the machine's own archive and suites, once, kept in WORK/base). Each run copies
# it, unpacks the given commit of this checkout into it, and runs ./run.sh there as root, with the
# window going to a private Xvfb of this machine. The window is seen when it is mapped on that display.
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

source "$checkout/bench/fresh_root.sh"
root=$(fresh_root "$work")
mkdir -p "$root/root/kelvora"
git -C "$checkout" archive "$commit" | tar -x -C "$root/root/kelvora"
read -r packages_before kib_before < <(installed "$root")

start_xvfb
started=$SECONDS
FRESH_X_SOCKETS=/tmp/.X11-unix in_root "$root" \
    "cd /root/kelvora && QT_QPA_PLATFORM=xcb ./run.sh" >"$work_dir/program.log" 2>&1 &
started_pids+=($!)

configured() { [ -f "$root/root/kelvora/build/CMakeCache.txt" ]; }
wait_until "$REAL_TIMEOUT" configured || fail "./run.sh did not configure a build"
configured_at=$((SECONDS - started))
note "build configured at ${configured_at} s"
# Kelvora's window is known by its X11 class.
shown() { xdotool search --onlyvisible --class '^Kelvora$' >/dev/null; }
wait_until "$REAL_TIMEOUT" shown || fail "Kelvora's window did not show"
shown_at=$((SECONDS - started))

read -r packages_after kib_after < <(installed "$root")
read -r downloaded lists < <(downloaded "$root")
echo "commit $(git -C "$checkout" rev-parse --short "$commit")"
echo "packages installed: $((packages_after - packages_before))"
echo "downloaded: ${downloaded} MB of packages, ${lists} MB of package lists"
echo "installed: $(((kib_after - kib_before) / 1024)) MB"
echo "build configured at: ${configured_at} s"
echo "window shown at: ${shown_at} s"
