#!/usr/bin/env bash
# Start-up of Kelvora against the smallest main window that shows a line of text, side by side in
# one run: time from process start to the main window shown, and resident memory once shown; also
# the CPU time each has used by then, steadier than the wall-clock time on a shared machine. An
# empty main window runs alongside as a second yardstick. A second Kelvora probe (an older build's
# startup_kelvora) may be given to run in the same rounds, for before-and-after figures.
# Usage: bench/startup.sh [build dir] [runs] [other startup_kelvora]   (needs Xvfb)
set -euo pipefail
build=${1:-build}
runs=${2:-15}
other=${3:-}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
# All run in the caller's locale (Kelvora loads Qt's translation for it) on the X11 platform.
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb

measure() { # program -> "microseconds rss_kib cpu_microseconds"
    local start line
    start=$(date +%s%N)
    line=$("$1" | grep shown_ns)
    set -- $line
    echo "$(( ($2 - start) / 1000 )) $4 $6"
}

names=(kelvora minimal empty)
programs=("$build/bench/startup_kelvora" "$build/bench/startup_minimal" "$build/bench/startup_empty")
if [ -n "$other" ]; then
    names+=(other)
    programs+=("$other")
fi
declare -A times memory cpu
# Alternate, so drift hits all alike, and pause before each run: back to back, each program was
# slowed by the one before it by 20 to 30 ms, and the ratio looked better than it is.
for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        sleep 0.3
        read -r t m c < <(measure "${programs[$i]}")
        times[${names[$i]}]+=" $t"; memory[${names[$i]}]+=" $m"; cpu[${names[$i]}]+=" $c"
    done
done
export LC_ALL=C # the figures below are printed with a decimal point
median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# report NAME AGAINST: one program's medians and their ratios to another's.
report() {
    local t m c bt bm bc
    t=$(median "${times[$1]}"); m=$(median "${memory[$1]}"); c=$(median "${cpu[$1]}")
    bt=$(median "${times[$2]}"); bm=$(median "${memory[$2]}"); bc=$(median "${cpu[$2]}")
    printf '%s against %s (medians of %d): start to shown %d / %d us, ratio %.2f;' \
        "$1" "$2" "$runs" "$t" "$bt" "$(awk "BEGIN {print $t / $bt}")"
    printf ' resident %d / %d KiB, ratio %.2f;' "$m" "$bm" "$(awk "BEGIN {print $m / $bm}")"
    printf ' CPU %d / %d us, ratio %.2f\n' "$c" "$bc" "$(awk "BEGIN {print $c / $bc}")"
}
report kelvora minimal
[ -z "$other" ] || report other minimal
report kelvora empty
report minimal empty
