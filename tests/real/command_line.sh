#!/usr/bin/env bash
# Runs a program with command lines as a terminal user types them, with no display at all (no
# DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM): --help and --version answer and exit 0, anything
# else gets a short usage message on stderr and exit 2, and Qt's own options still reach Qt.
# The usage line and the messages name the command (kelvora), --version the program as people
# see it (Kelvora).
# Usage: command_line.sh PATH/TO/PROGRAM NAME VERSION [EMULATOR...]
# A cross build names the emulator that runs its programs (qemu-user).
set -euo pipefail
source "$(dirname "$0")/../support/run_lib.sh"
executable=$1
name=$2
version=$3
emulator=("${@:4}")
program=$(basename "$executable")

# lines FILE: the file's lines as the checks compare them. A Windows program's lines end in CR LF,
# as text on a Windows console does (the window programs print through the C library's text
# mode): there the CR before each line end is dropped; anywhere else a CR is kept and fails.
lines() {
    if [[ $program == *.exe ]]; then
        sed 's/\r$//' "$1"
    else
        cat "$1"
    fi
}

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
    status=0
    # shellcheck disable=SC2086 # the arguments are split as a shell splits a typed line
    bounded_run 20 "$work_dir/out" "$work_dir/err" \
        "${no_display[@]}" "${emulator[@]}" "$executable" $arguments || status=$?
    [ "$status" -eq "$expected_status" ] ||
        fail "'$arguments' exits with $status, not $expected_status: $(cat "$work_dir/err")"
    if [ "$status" -eq 0 ]; then
        answer="$work_dir/out" silent="$work_dir/err"
    else
        answer="$work_dir/err" silent="$work_dir/out"
        # Short: the problem, the usage line and where to find more.
        [ "$(wc -l <"$work_dir/err")" -le 3 ] || fail "'$arguments': long error message"
        lines "$work_dir/err" | grep -qx "Usage: $program \[options\]" ||
            fail "'$arguments': no usage line"
    fi
    first_line=$(lines "$answer" | head -n 1)
    [ "$first_line" = "$expected_line" ] ||
        fail "'$arguments' answers '$first_line', not '$expected_line'"
    [ ! -s "$silent" ] || fail "'$arguments' also prints: $(cat "$silent")"
    note "'$arguments': $expected_status, $expected_line"
done

# Qt's options reach Qt: without a display the program can only start on the platform that
# -platform names. It runs until timeout stops it, with the status 124.
status=0
"${no_display[@]}" timeout --kill-after=5 3 "${emulator[@]}" "$executable" -platform offscreen \
    -style fusion >"$work_dir/out" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "with -platform offscreen the program ended with $status: $(cat "$work_dir/out")"
note "'-platform offscreen -style fusion': the program runs without a display"
