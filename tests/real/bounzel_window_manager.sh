#!/usr/bin/env bash
# Runs the real Bounzel under a window manager (openbox) in a private X server and handles its
# window as a user would: its window class is Bounzel, as its launcher entry names it, however the
# command is spelt; the window stands where it was designed; dragging its border neither
# resizes nor moves it, during the drag or after; a double click on its title bar maximises it,
# with the button following the bottom-right corner, and another one gives back the designed
# size at the same place; Enter on the focused "Закрыть" ends the program.
# Usage: bounzel_window_manager.sh PATH/TO/bounzel
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/bounzel_lib.sh"
bounzel=$1

# expect_client X Y WIDTH HEIGHT WHEN: the client area stands there with that size.
expect_client() {
    local now
    now=$(window_geometry "$window")
    [ "$now" = "$1 $2 $3 $4" ] || fail "$5: client area at '$now', not '$1 $2 $3 $4'"
}

client_is() { [ "$(window_geometry "$window")" = "$1 $2 $3 $4" ]; }
# expect_client_soon X Y WIDTH HEIGHT WHAT: as expect_client, allowing the window manager time to
# settle first.
expect_client_soon() {
    wait_until "$REAL_TIMEOUT" client_is "$1" "$2" "$3" "$4" || expect_client "$@"
}

# resize_popup: openbox's popup with the size it is resizing to is on the screen. Openbox shows
# it, as set by default, for a window with a size step, as this window has in its normal state.
resize_popup() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        xwininfo -id "$id" | awk '/Override Redirect State: yes/ { o = 1 } /IsViewable/ { v = 1 }
            /^ *Width:/ { w = $NF } END { exit !(o && v && w > 1) }' && return 0
    done
    return 1
}
no_resize_popup() { ! resize_popup; }

# drag_taken X Y: openbox is resizing (its popup shows) or has changed the window. Each call moves
# the pointer by a pixel about X,Y, since openbox starts a drag where the pointer is when it sees
# a motion after the press, and a slow openbox may see the earlier ones only when they are past.
drag_taken() {
    nudge=$((1 - ${nudge:-0}))
    xdotool mousemove --sync $(($1 + nudge)) "$2"
    resize_popup || ! client_is "$x" "$y" 700 430
}

maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
not_maximised() { ! maximised; }

start_xvfb
start_openbox
start_program "$bounzel"
window=$(wait_window Bounzel)
class=$(window_class "$window")
[ "$class" = "$(basename "$bounzel") Bounzel" ] || fail "the window's WM_CLASS is '$class'"
wait_until "$REAL_TIMEOUT" test -n "$(frame_extents "$window")" || fail "openbox put no frame"
read -r left right top bottom < <(frame_extents "$window")
read -r x y width height < <(window_geometry "$window")
note "client ${width}x${height} at $x,$y; frame $left $right $top $bottom"
# The window's outer corner at 192,114 on the screen, as designed; the client area inside it.
[ $((x - left)) -eq 192 ] && [ $((y - top)) -eq 114 ] ||
    fail "the frame stands at $((x - left)),$((y - top)), not 192,114"
[ "$width" -eq 700 ] && [ "$height" -eq 430 ] || fail "client area is ${width}x${height}"

# drag NAME FROM_X FROM_Y BY_X BY_Y: presses on the frame, moves in steps and checks the window
# while the button is held, once openbox has taken the drag, and after it is released, once
# openbox has ended it.
drag() {
    local name=$1 from_x=$2 from_y=$3 by_x=$4 by_y=$5
    xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
    xdotool mousemove --sync $((from_x + by_x / 2)) $((from_y + by_y / 2))
    wait_until "$REAL_TIMEOUT" drag_taken $((from_x + by_x)) $((from_y + by_y)) ||
        fail "openbox did not take the drag of the $name"
    expect_client "$x" "$y" 700 430 "during the drag of the $name"
    xdotool mouseup 1
    wait_until "$REAL_TIMEOUT" no_resize_popup || fail "openbox did not end the drag of the $name"
    expect_client "$x" "$y" 700 430 "after the drag of the $name"
    note "dragging the $name by $by_x,$by_y changes nothing"
}
# The bottom-right corner of the frame, the right edge of the client area's frame, and the left
# border line.
drag "bottom-right corner" $((x + width + right - 3)) $((y + height + bottom - 2)) 150 100
drag "bottom-right corner inwards" $((x + width + right - 3)) $((y + height + bottom - 2)) -200 -120
drag "left border" $((x - left)) $((y + height / 2)) -100 0

# A double click on the title bar maximises: the client area fills the screen below the title
# bar and "Закрыть" keeps its distances to the bottom-right corner.
xdotool mousemove --sync $((x + width / 2)) $((y - top / 2)) click --repeat 2 --delay 80 1
wait_until "$REAL_TIMEOUT" maximised || fail "a double click on the title bar did not maximise"
screen_width=$(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1] }')
fills_screen() {
    local width
    read -r _ _ width _ < <(window_geometry "$window")
    [ "$width" -eq "$screen_width" ] || [ "$width" -eq $((screen_width - left - right)) ]
}
wait_until "$REAL_TIMEOUT" fills_screen || true
read -r mx my mwidth mheight < <(window_geometry "$window")
[ "$mwidth" -eq "$screen_width" ] || [ "$mwidth" -eq $((screen_width - left - right)) ] ||
    fail "maximised client area is ${mwidth}x${mheight} on a screen $screen_width wide"
note "maximised: client ${mwidth}x${mheight} at $mx,$my"
shot="$work_dir/maximised.png"
screenshot "$shot"
# Button1, 75 x 25, 33 from the right and 21 from the bottom: not sky blue and not the ball.
button="71x21+$((mx + mwidth - 108 + 2))+$((my + mheight - 46 + 2))"
background=$(($(count_color "$shot" "$button" "$bounzel_sky_blue" 2%) +
    $(count_color "$shot" "$button" "$bounzel_red" 10%)))
[ "$background" -le 71 ] ||
    fail "no button at the bottom-right corner: $background of its pixels are sky blue or red"
note "the button follows the corner"

xdotool mousemove --sync $((mx + mwidth / 2)) $((my - top / 2)) click --repeat 2 --delay 80 1
wait_until "$REAL_TIMEOUT" not_maximised || fail "a second double click did not restore the window"
expect_client_soon "$x" "$y" 700 430 "restored"
note "restored to ${width}x${height} at $x,$y"

# The button holds the focus; Enter presses it.
xdotool windowfocus --sync "$window"
xdotool key Return
wait_program_exit
[ "$program_status" -eq 0 ] || fail "exit status $program_status"
note "Enter on \"Закрыть\" ended the program, exit status 0"
