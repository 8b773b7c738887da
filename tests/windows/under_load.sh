#!/usr/bin/env bash
# Runs a check of the Windows build several times on a busy machine and reports how long each run
# took and the load meanwhile: BUSY processes that each keep a core busy, and, with --beside, a
# second copy of the same check run over and over alongside (a second Wine session making its own
# prefixes; its outcomes are not counted). Each measured run makes a Wine prefix of its own, as on
# a fresh machine. Fails if any measured run fails. Too slow for ./test-windows.sh: a tool for
# seeing that the checks' waits hold under load.
# Usage: under_load.sh [--beside] BUSY RUNS CHECK ARGUMENTS...
# e.g.   tests/windows/under_load.sh --beside 4 5 tests/windows/bounzel_window.sh PROGRAMS
set -euo pipefail
source "$(dirname "$0")/../support/check_lib.sh"
source "$(dirname "$0")/../support/wait_lib.sh"

beside=""
if [ "${1:-}" = --beside ]; then
    beside=1
    shift
fi
[ $# -ge 3 ] || fail "usage: $0 [--beside] BUSY RUNS CHECK ARGUMENTS..."
busy=$1 runs=$2
shift 2
unset WINEPREFIX

load() { cut -d' ' -f1 /proc/loadavg; }

busy_pids=()
stop_busy() { [ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null || true; }
at_exit stop_busy
for _ in $(seq "$busy"); do
    sh -c 'while :; do :; done' &
    busy_pids+=($!)
done

# The copy beside ends after the run it is in when the stop file appears.
if [ -n "$beside" ]; then
    (while [ ! -e "$work_dir/stop" ]; do "$@" >"$work_dir/beside.log" 2>&1 || true; done) &
    beside_pid=$!
    beside_ended() { ! kill -0 "$beside_pid" 2>/dev/null; }
    stop_beside() {
        touch "$work_dir/stop"
        wait_until "${WINE_TIMEOUT:-120}" beside_ended || kill "$beside_pid" 2>/dev/null || true
    }
    at_exit stop_beside
fi
# The load average follows the busy processes within a minute or two; the runs begin once it has.
loaded() { awk -v load="$(load)" -v busy="$busy" 'BEGIN { exit !(load >= busy) }'; }
wait_until 180 loaded || note "the load is only $(load) after 180 s"
note "$busy busy processes${beside:+ and a second run of the check beside}; load $(load)"

failed=0
for run in $(seq "$runs"); do
    start=$SECONDS load_before=$(load) status=0
    "$@" >"$work_dir/run$run.log" 2>&1 || status=$?
    note "run $run: status $status in $((SECONDS - start)) s, load $load_before to $(load)"
    if [ "$status" -ne 0 ]; then
        failed=$((failed + 1))
        tail -n 20 "$work_dir/run$run.log"
    fi
done
[ "$failed" -eq 0 ] || fail "$failed of $runs runs failed"
note "all $runs runs passed"
