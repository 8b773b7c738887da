#!/usr/bin/env bash
# Runs the real Kelvora in a private X server and uses it from the keyboard alone, as a user
# would: tick the three sides, type 3, 4 and 5, solve, save the report with Ctrl+S under a new
# name; then reads the saved file with an independent RTF reader (unrtf) and closes the program
# from its menu.
# Usage: kelvora_keyboard.sh PATH/TO/kelvora
set -euo pipefail
source "$(dirname "$0")/kelvora_lib.sh"
kelvora=$1

# The report of the 3-4-5 triangle, line by line, as the saved file reads (shared with the tests
# of the report).
readonly expected_report="$(dirname "$0")/../support/report-3-4-5.txt"

# A dialog or a menu is a window of its own beside the main window.
second_window_shown() { [ "$(xdotool search --onlyvisible --pid "$program_pid" | wc -l)" -ge 2 ]; }
second_window_gone() { ! second_window_shown; }

# read_rtf FILE: the text of an RTF file, one paragraph a line, as unrtf reads it. Its HTML
# output is used because its plain-text output does not convert code page 1251; a tab comes
# out there as eight non-breaking spaces.
read_rtf() {
    unrtf --html "$1" 2>/dev/null | perl -CS -0777 -pe '
        s/\n//g; s/<br>/\n/g; s/(&nbsp;){8}/\t/g; s/<[^>]*>//g;
        s/&#(\d+);/chr($1)/ge; s/&nbsp;/ /g'
}

start_xvfb
start_program "$kelvora"
window=$(wait_window Kelvora)
title=$(window_title "$window")
[ "$title" = "$kelvora_caption" ] || fail "caption is '$title'"
read -r x y width height < <(window_geometry "$window")
note "window $window '$title' at $x,$y, client ${width}x${height}"

wait_until "$REAL_TIMEOUT" shot_shows "$work_dir/start.png" triangle_drawn ||
    fail "no triangle picture"
note "triangle picture drawn"

# Without a window manager nothing gives the window the keyboard; a user's click would.
xdotool windowfocus --sync "$window"

# The focus starts on the page tabs.
solve_sides 3 4 5
note "typed 3, 4 and 5 and solved"

report="$work_dir/report 3-4-5.rtf"
key ctrl+s
wait_until "$REAL_TIMEOUT" second_window_shown || fail "Ctrl+S showed no dialog"
dialog=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window" | head -n 1)
dialog_title=$(window_title "$dialog")
# Qt's own title for the dialog, in English in this locale, and nothing added to it.
[ "$dialog_title" = "Save As" ] || fail "the save dialog's caption is '$dialog_title'"
note "save dialog '$dialog_title'"
xdotool windowfocus --sync "$dialog"
# The file name box has the focus; a full path names the folder too.
xdotool type --delay 20 "$report"
key Return
wait_until "$REAL_TIMEOUT" test -s "$report" || fail "no report saved as $report"
wait_until "$REAL_TIMEOUT" second_window_gone || fail "the save dialog stayed open"

if ! diff "$expected_report" <(read_rtf "$report") >"$work_dir/diff"; then
    cat "$work_dir/diff" >&2
    fail "the saved report differs (< expected, > read by unrtf)"
fi
note "saved report reads as expected"

# File > Exit from the keyboard: Alt takes the menu bar, Down opens "Файл" on its first entry,
# Up goes round to the last one, "Выход".
xdotool windowfocus --sync "$window"
key alt
key Down
wait_until "$REAL_TIMEOUT" second_window_shown || fail "the File menu did not open"
key Up Return
wait_program_exit
[ "$program_status" -eq 0 ] || fail "exit status $program_status"
note "closed from its menu, exit status 0"
