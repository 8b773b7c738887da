#!/usr/bin/env bash
# Bounzel for Windows under Wine, in Xvfb: the window "Form1" shows a red ball on sky blue, the
# ball moves, and no red pixel lies outside the window in any of five screenshots.
# Usage: bounzel_window.sh WINDOWS_PROGRAMS_FOLDER
set -euo pipefail
WINDOWS_PROGRAMS=$(realpath "$1")
export WINDOWS_PROGRAMS
source "$(dirname "$0")/../real/xvfb_lib.sh"
source "$(dirname "$0")/../real/bounzel_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

wine_ready
start_xvfb
start_windows_program "$WINDOWS_PROGRAMS/bin/bounzel.exe"
window=$(wait_named Form1)
read -r x y width height < <(window_geometry "$window")
inside="${width}x${height}+${x}+${y}"
screen="$(xdpyinfo | awk '/dimensions:/ { print $2 }')+0+0"
note "window 'Form1' at $x,$y, ${width}x${height}"

# shoot N: a screenshot; sets red_inside, red_outside and ball_box (the red pixels' box).
shoot() {
    screenshot "$work_dir/shot$1.png"
    red_inside=$(count_color "$work_dir/shot$1.png" "$inside" "$bounzel_red" 10%)
    red_outside=$(($(count_color "$work_dir/shot$1.png" "$screen" "$bounzel_red" 10%) - red_inside))
    ball_box=$(color_box "$work_dir/shot$1.png" "$inside" "$bounzel_red" 10%)
}
ball_shown() { shoot 0 && [ "$red_inside" -ge 2000 ]; }
wait_until "$wine_timeout" ball_shown || fail "no ball in the window"
blue=$(count_color "$work_dir/shot0.png" "$inside" "$bounzel_sky_blue" 2%)
[ "$blue" -ge $((width * height / 2)) ] || fail "only $blue sky-blue pixels in the window"
boxes=("$ball_box")
note "ball at $ball_box ($red_inside red pixels), $blue sky-blue pixels"
for n in 1 2 3 4; do
    moved() { shoot "$n" && [ "$red_inside" -ge 2000 ] && [ "$ball_box" != "${boxes[-1]}" ]; }
    wait_until "$wine_timeout" moved || fail "the ball stayed at ${boxes[-1]}"
    [ "$red_outside" -eq 0 ] || fail "$red_outside red pixels outside the window"
    boxes+=("$ball_box")
done
note "the ball moved: ${boxes[*]}; never outside the window"
