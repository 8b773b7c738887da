#!/usr/bin/env bash
# Start-up of Kelvora against a minimal Qt Widgets program, side by side in one run:
# time from process start to the main window shown, and resident memory once shown; also the CPU
# time each has used by then, steadier than the wall-clock time on a shared machine.
# Usage: bench/startup.sh [build dir] [runs]   (needs Xvfb; runs under its own display)
set -euo pipefail
build=${1:-build}
runs=${2:-15}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
# Both run in the caller's locale (Kelvora loads Qt's translation for it) on the X11 platform.
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb

measure() { # program -> "microseconds rss_kib cpu_microseconds"
    local start line
    start=$(date +%s%N)
    line=$("$1" | grep shown_ns)
    set -- $line
    echo "$(( ($2 - start) / 1000 )) $4 $6"
}

declare -a kt km kc mt mm mc
# Alternate, so drift hits both alike, and pause before each run: back to back, each program was
# slowed by the one before it by 20 to 30 ms, the minimal one (which followed Kelvora) the most,
# and the ratio looked better than it is.
for i in $(seq "$runs"); do
    sleep 0.3; read -r t m c < <(measure "$build/bench/startup_kelvora")
    kt+=("$t"); km+=("$m"); kc+=("$c")
    sleep 0.3; read -r t m c < <(measure "$build/bench/startup_minimal")
    mt+=("$t"); mm+=("$m"); mc+=("$c")
done
export LC_ALL=C # the figures below are printed with a decimal point
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
k_t=$(median "${kt[@]}"); m_t=$(median "${mt[@]}")
k_m=$(median "${km[@]}"); m_m=$(median "${mm[@]}")
k_c=$(median "${kc[@]}"); m_c=$(median "${mc[@]}")
printf 'start to shown (median of %d, microseconds): kelvora %d, minimal %d, ratio %.2f\n' \
    "$runs" "$k_t" "$m_t" "$(awk "BEGIN {print $k_t / $m_t}")"
printf 'resident once shown (median, KiB):         kelvora %d, minimal %d, ratio %.2f\n' \
    "$k_m" "$m_m" "$(awk "BEGIN {print $k_m / $m_m}")"
printf 'CPU time until shown (median, microseconds): kelvora %d, minimal %d, ratio %.2f\n' \
    "$k_c" "$m_c" "$(awk "BEGIN {print $k_c / $m_c}")"
