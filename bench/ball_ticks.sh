#!/usr/bin/env bash
# ./bench/ball_ticks.sh [build dir] [seconds per phase]: runs the Bounzel window with its real
# 1 ms timer on a private Xvfb and prints the ticks delivered per second and the CPU time per
# tick of the program, then the CPU time the X server spent drawing for it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-5}
bench="$build/bench/ball_ticks"
[ -x "$bench" ] || { echo "build $bench first: cmake --build $build --target ball_ticks" >&2; exit 1; }

workdir=$(mktemp -d)
chmod 700 "$workdir"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
done
display=":$(head -n1 "$workdir/display")"

# CPU seconds (user + system) a process has used so far.
cpu_of() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$1/stat"; }

server_before=$(cpu_of "$xvfb")
XDG_RUNTIME_DIR=$workdir DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" "$seconds"
server_after=$(cpu_of "$xvfb")
echo "X server CPU over the three phases: $(awk -v a="$server_before" -v b="$server_after" \
    'BEGIN { printf "%.2f", b - a }') s"
