#!/usr/bin/env bash
# Kelvora for Windows under Wine, in Xvfb, as a Russian user meets it: the window shows its
# caption and the triangle picture; the three sides are ticked and typed with the keyboard and
# solved; Ctrl+S and the save dialog write the report, which LibreOffice reads with the same
# lines as the report kelvora-solve of the Linux build writes for the same sides; the About
# window shows its description; a number that cannot be read gets the warning box.
# Usage: kelvora_window.sh LINUX_KELVORA_SOLVE WINDOWS_PROGRAMS_FOLDER
set -euo pipefail
linux_solve=$(realpath "$1")
WINDOWS_PROGRAMS=$(realpath "$2")
export WINDOWS_PROGRAMS
source "$(dirname "$0")/../real/kelvora_lib.sh"
source "$(dirname "$0")/../support/run_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

# other_than WINDOW: the id of a visible window of some size other than WINDOW.
other_than() {
    local id
    for id in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        [ "$id" != "$1" ] || continue
        read -r _ _ w h < <(window_geometry "$id") || continue
        [ "$w" -ge 200 ] && [ "$h" -ge 150 ] && echo "$id" && return 0
    done
    return 1
}
wait_other() { wait_for "$wine_timeout" other_than "$1" || fail "no second window appeared"; }
# dark_in ID: near-black pixels of the window on the screen.
dark_in() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    screenshot "$work_dir/shot.png"
    count_dark "$work_dir/shot.png" "${w}x${h}+${x}+${y}"
}
# drawn_in ID LEAST: the window shows at least LEAST dark pixels, text or lines, on a light ground:
# one not drawn yet may be black all over.
drawn_in() {
    local dark w h
    dark=$(dark_in "$1")
    read -r _ _ w h < <(window_geometry "$1")
    [ "$dark" -ge "$2" ] && [ "$dark" -le $((w * h / 2)) ]
}
libreoffice_text() { # RTF -> its text as LibreOffice reads it
    local out=$work_dir/lo-$RANDOM
    mkdir -p "$out"
    bounded_output 120 soffice --headless "-env:UserInstallation=file://$out/profile" \
        --convert-to txt:Text --outdir "$out" "$1" >/dev/null
    cat "$out/$(basename "${1%.rtf}").txt"
}

wine_ready
start_xvfb
start_windows_program "$WINDOWS_PROGRAMS/bin/kelvora.exe"
# wait_shown: waits for the main window, until it shows its text and picture, and sets window.
wait_shown() {
    window=$(wait_named "$kelvora_caption")
    wait_until "$wine_timeout" drawn_in "$window" 2000 ||
        fail "the window shows no dark text and lines on a light ground"
}
wait_shown
cp "$work_dir/shot.png" "${KELVORA_SHOTS:-$work_dir}/kelvora-windows-start.png" 2>/dev/null || true
note "window '$kelvora_caption' shown with text and picture ($(dark_in "$window") dark pixels)"

xdotool windowfocus --sync "$window"
type_sides 3 4 5
focus_solve_button
key space
note "ticked and typed 3, 4 and 5 and solved"

report=$work_dir/report-windows.rtf
key ctrl+s
dialog=$(wait_other "$window")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$(wine_path "$report")"
key Return
wait_until "$wine_timeout" test -s "$report" || fail "no report saved as $report"
note "saved through the system's save dialog"

(cd "$work_dir" && env -u DISPLAY LC_ALL=ru_RU.UTF-8 "$linux_solve" --rtf report-linux.rtf \
    AB=3 BC=4 AC=5) >/dev/null
if ! diff <(libreoffice_text "$work_dir/report-linux.rtf") <(libreoffice_text "$report") \
    >"$work_dir/diff"; then
    cat "$work_dir/diff" >&2
    fail "LibreOffice reads the Windows report differently (< Linux, > Windows)"
fi
note "LibreOffice reads the same $(libreoffice_text "$report" | wc -l) lines from both reports"

# Help, then About, from the menu bar.
xdotool windowfocus --sync "$window"
key alt
key Right Down Return
about=$(wait_named "О программе ...")
wait_until "$wine_timeout" drawn_in "$about" 500 || fail "the About window shows no text"
note "About window with its description ($(dark_in "$about") dark pixels)"
# Wine gives a window the keyboard when it is clicked: a click on its heading, then Enter.
read -r ax ay aw _ < <(window_geometry "$about")
xdotool mousemove --sync $((ax + aw / 2)) $((ay + 30)) click 1
key Return
wait_until "$wine_timeout" gone_named "О программе ..." || fail "the About window stayed open"
note "About window closed with Enter (its OK button)"

xdotool windowfocus --sync "$window"
key alt+F4
wait_program_exit
[ "$program_status" -eq 0 ] || fail "exit status $program_status after Alt+F4"
note "closed with Alt+F4, exit status 0"

# Again, with "x" for AB: the warning box, closed with Enter, and no report.
start_windows_program "$WINDOWS_PROGRAMS/bin/kelvora.exe"
wait_shown
xdotool windowfocus --sync "$window"
type_sides x 4 5
focus_solve_button
key space
warning=$(wait_named Warning)
note "warning box '$(window_title "$warning")' for AB = x"
xdotool windowfocus --sync "$warning"
key Return
wait_until "$wine_timeout" gone_named Warning || fail "the warning box stayed open"
note "warning closed with Enter"
