#!/usr/bin/env bash
# Takes the pictures of the two windows that the README shows, as a Russian user sees them under
# a window manager (openbox) in a private X server, and checks what they show: Kelvora's main
# window, captioned "Решение треугольников", with the three sides ticked, 3, 4 and 5 typed and
# solved, the triangle picture drawn and the method they allow listed; Bounzel's window "Form1",
# sky blue with the red ball inside. Each is written, with the frame openbox puts around it, as
# FOLDER/kelvora.png and FOLDER/bounzel.png (without the dates ImageMagick would add, so that an
# unchanged window gives the same file); scripts/update-pictures.sh copies them into docs/images/.
# Usage: pictures.sh PATH/TO/kelvora PATH/TO/bounzel FOLDER
set -euo pipefail
source "$(dirname "$0")/kelvora_lib.sh"
source "$(dirname "$0")/bounzel_lib.sh"
kelvora=$(realpath "$1")
bounzel=$(realpath "$2")
folder=$3
mkdir -p "$folder"

# Qt's own palette (no desktop theme) marks the chosen line of a list in this blue.
readonly highlight='rgb(48,140,198)'

# measure WINDOW: sets x, y, width and height to the window's client area on the screen and
# frame to the place of the window with its frame (WxH+X+Y).
measure() {
    local left right top bottom
    read -r left right top bottom < <(frame_extents "$1")
    read -r x y width height < <(window_geometry "$1")
    frame="$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))"
}
has_frame() { [ -n "$(frame_extents "$1")" ]; }

# settled_shot FILE GEOMETRY: a screenshot taken once that place shows the same pixels twice,
# a moment apart (the window has been drawn since the last key).
settled_shot() {
    screenshot "$1" && sleep 0.3 && screenshot "$work_dir/again.png" &&
        same_place "$1" "$work_dir/again.png" "$2"
}

# save SHOT GEOMETRY NAME: the place of the screenshot as FOLDER/NAME.png; checks that it has the
# size of the place and is not of one colour.
save() {
    local file=$folder/$3.png size spread
    convert "$1" -crop "$2" +repage -strip "png:$file"
    size=$(identify -format '%wx%h' "$file")
    [ "$size" = "${2%%+*}" ] || fail "$3.png is $size, not ${2%%+*}"
    spread=$(convert "$file" -colorspace Gray -format '%[fx:round(standard_deviation*1000)]' info:)
    [ "$spread" -ge 50 ] || fail "$3.png is nearly of one colour (spread $spread / 1000)"
    note "$file: $size, grey levels spread by $spread / 1000"
}

start_xvfb
start_openbox

start_program LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$kelvora"
window=$(wait_window Kelvora)
[ "$(window_title "$window")" = "$kelvora_caption" ] ||
    fail "Kelvora's caption is '$(window_title "$window")'"
wait_until "$REAL_TIMEOUT" has_frame "$window" || fail "openbox put no frame around Kelvora"
measure "$window"
note "Kelvora '$kelvora_caption', client ${width}x${height} at $x,$y, with its frame $frame"
wait_until "$REAL_TIMEOUT" shot_shows "$work_dir/start.png" triangle_drawn ||
    fail "no triangle picture"
xdotool windowfocus --sync "$window"
# Tabbing on through the list to Решить chooses the list's first method.
solve_sides 3 4 5
shot=$work_dir/kelvora.png
wait_until "$REAL_TIMEOUT" settled_shot "$shot" "$frame" || fail "Kelvora's window did not settle"
# What the picture must show: the triangle, and the method chosen in the list.
triangle_drawn "$shot" || fail "the picture shows no triangle"
chosen=$(count_color "$shot" "$(in_client "$kelvora_method_line")" "$highlight" 10%)
[ "$chosen" -ge 1000 ] || fail "the picture shows no method chosen ($chosen highlighted pixels)"
note "the triangle drawn, the method listed and chosen ($chosen highlighted pixels)"
save "$shot" "$frame" kelvora
stop_process "$program_pid"

start_program LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$bounzel"
window=$(wait_window Bounzel)
[ "$(window_title "$window")" = Form1 ] || fail "Bounzel's caption is '$(window_title "$window")'"
wait_until "$REAL_TIMEOUT" has_frame "$window" || fail "openbox put no frame around Bounzel"
measure "$window"
note "Bounzel 'Form1', client ${width}x${height} at $x,$y, with its frame $frame"
client="${width}x${height}+${x}+${y}"
shot=$work_dir/bounzel.png
ball_inside() {
    screenshot "$shot" && red_inside=$(count_color "$shot" "$client" "$bounzel_red" 10%) &&
        [ "$red_inside" -ge "$bounzel_ball_least" ] && [ "$red_inside" -le "$bounzel_ball_most" ]
}
wait_until "$REAL_TIMEOUT" ball_inside || fail "no ball in Bounzel's window"
blue=$(count_color "$shot" "$client" "$bounzel_sky_blue" 2%)
[ "$blue" -ge $((width * height * 9 / 10)) ] || fail "only $blue of Bounzel's pixels are sky blue"
note "the ball ($red_inside red pixels) on sky blue ($blue pixels)"
save "$shot" "$frame" bounzel
