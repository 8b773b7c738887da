#!/usr/bin/env bash
# Runs the real Bounzel in a private X server and looks at it as a user would: a sky-blue window
# with a red, black-outlined ball that moves and stays inside the window; the "Закрыть" button
# ends the program with status 0.
# Usage: bounzel_ball.sh PATH/TO/bounzel
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/bounzel_lib.sh"
bounzel=$1

readonly black='rgb(0,0,0)'

start_xvfb
start_program "$bounzel"
window=$(wait_window Bounzel)
[ "$(window_title "$window")" = "Form1" ] || fail "caption is '$(window_title "$window")'"
read -r x y width height < <(window_geometry "$window")
note "window $window at $x,$y, client ${width}x${height}"
[ "$width" -eq 700 ] && [ "$height" -eq 430 ] || fail "client area is ${width}x${height}"
client="${width}x${height}+${x}+${y}"
screen="$(xdpyinfo | awk '/dimensions:/ { print $2 }')+0+0"

# measure_ball SHOT: sets red_inside and red_outside (red pixels in and outside the window),
# ball_box (their bounding box in the client area, WxH+X+Y) and ring_dark (black pixels in that
# box widened by two pixels on each side: the disc is red, so these are its outline).
measure_ball() {
    local shot=$1 bw bh bx by
    red_inside=$(count_color "$shot" "$client" "$bounzel_red" 10%)
    red_outside=$(($(count_color "$shot" "$screen" "$bounzel_red" 10%) - red_inside))
    ball_box=$(color_box "$shot" "$client" "$bounzel_red" 10%)
    ring_dark=0
    if [ -n "$ball_box" ]; then
        IFS='x+' read -r bw bh bx by <<<"$ball_box"
        ring_dark=$(count_color "$shot" "$((bw + 4))x$((bh + 4))+$((x + bx - 2))+$((y + by - 2))" \
            "$black" 20%)
    fi
}

check_ball() {
    [ "$red_inside" -ge "$bounzel_ball_least" ] && [ "$red_inside" -le "$bounzel_ball_most" ] ||
        fail "$red_inside red pixels in the window, not one ball"
    [ "$red_outside" -eq 0 ] || fail "$red_outside red pixels outside the window"
    # An outline one pixel wide around a disc 80 across has about 220 pixels.
    [ "$ring_dark" -ge 150 ] || fail "only $ring_dark black pixels around the ball at $ball_box"
}

ball_drawn() {
    screenshot "$1" && measure_ball "$1" && [ "$red_inside" -ge "$bounzel_ball_least" ]
}

# The window shows only sky blue until the first tick draws the ball.
shot1="$work_dir/shot1.png"
wait_until "$REAL_TIMEOUT" ball_drawn "$shot1" || fail "no ball appeared"
check_ball
first=$ball_box
blue=$(count_color "$shot1" "$client" "$bounzel_sky_blue" 2%)
[ "$blue" -ge $((width * height * 9 / 10)) ] || fail "only $blue of the window's pixels are sky blue"
note "ball at $first, $red_inside red pixels, $ring_dark black around it; $blue sky-blue pixels"

# A moment later the ball is elsewhere (bounded: a loaded machine may deliver few ticks).
shot2="$work_dir/shot2.png"
ball_moved() { ball_drawn "$shot2" && [ "$ball_box" != "$first" ]; }
wait_until "$REAL_TIMEOUT" ball_moved || fail "the ball stayed at $first"
check_ball
note "ball moved to $ball_box"

# "Закрыть" (Button1 at 592,384, 75 x 25) ends the program.
xdotool mousemove --sync $((x + 592 + 37)) $((y + 384 + 12)) click 1
wait_program_exit
[ "$program_status" -eq 0 ] || fail "exit status $program_status"
note "closed by its button, exit status 0"
