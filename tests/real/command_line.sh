#!/usr/bin/env bash
# Runs a program with command lines as a terminal user types them, with no display at all (no
# DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM): --help and --version answer and exit 0, anything
# else gets a short usage message on stderr and exit 2, and Qt's own options still reach Qt.
# The usage line and the messages name the command (kelvora), --version the program as people
# see it (Kelvora).
# Usage: command_line.sh PATH/TO/PROGRAM NAME VERSION [EMULATOR...]
# A cross build names the emulator that runs its programs (qemu-user).
set -euo pipefail
executable=$1
name=$2
version=$3
emulator=("${@:4}")
program=$(basename "$executable")

work=$(mktemp -d "${TMPDIR:-/tmp}/command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

no_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@"
}

# Each run has a time limit: timeout runs the program in a process group of its own and, when the
# time is up, ends the group (SIGTERM, SIGKILL 5 s later), the program and whatever it started.
# Its status is then 124, or 137 where SIGKILL was needed.
stopped() { [ "$1" -eq 124 ] || [ "$1" -eq 137 ]; }

# Each case: the arguments, the exit status, and what the first line of stdout (answers) or
# stderr (errors) must be.
cases=(
    "--help|0|Usage: $program [options]"
    "-h|0|Usage: $program [options]"
    "--version|0|$name $version"
    "-v|0|$name $version"
    "-style fusion -reverse --version|0|$name $version"
    "-style=fusion --platform offscreen -v|0|$name $version"
    "--bogus|2|$program: Unknown option 'bogus'."
    "-x|2|$program: Unknown option 'x'."
    "report.rtf|2|$program: Unexpected argument 'report.rtf'."
    "--version report.rtf|2|$program: Unexpected argument 'report.rtf'."
    "-platform|2|$program: Missing value after '-platform'."
)
for entry in "${cases[@]}"; do
    IFS='|' read -r arguments expected_status expected_line <<<"$entry"
    set +e
    # shellcheck disable=SC2086 # the arguments are split as a shell splits a typed line
    no_display timeout --kill-after=5 20 "${emulator[@]}" "$executable" $arguments \
        >"$work/out" 2>"$work/err"
    status=$?
    set -e
    ! stopped "$status" ||
        fail "'$arguments' did not end within 20 s and was stopped; it printed:"$'\n'"$(cat "$work/out" "$work/err")"
    [ "$status" -eq "$expected_status" ] ||
        fail "'$arguments' exits with $status, not $expected_status: $(cat "$work/err")"
    if [ "$status" -eq 0 ]; then
        answer="$work/out" silent="$work/err"
    else
        answer="$work/err" silent="$work/out"
        # Short: the problem, the usage line and where to find more.
        [ "$(wc -l <"$work/err")" -le 3 ] || fail "'$arguments': long error message"
        grep -qx "Usage: $program \[options\]" "$work/err" || fail "'$arguments': no usage line"
    fi
    [ "$(head -n 1 "$answer")" = "$expected_line" ] ||
        fail "'$arguments' answers '$(head -n 1 "$answer")', not '$expected_line'"
    [ ! -s "$silent" ] || fail "'$arguments' also prints: $(cat "$silent")"
    echo "-- '$arguments': $expected_status, $expected_line"
done

# Qt's options reach Qt: without a display the program can only start on the platform that
# -platform names. It runs until it is stopped.
set +e
no_display timeout --kill-after=5 3 "${emulator[@]}" "$executable" -platform offscreen \
    -style fusion >"$work/out" 2>&1
status=$?
set -e
[ "$status" -eq 124 ] || fail "with -platform offscreen the program ended with $status: $(cat "$work/out")"
echo "-- '-platform offscreen -style fusion': the program runs without a display"
