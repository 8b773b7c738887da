#!/usr/bin/env bash
# Runs a program at Qt scale factor 1 and then 2 in a private X server and checks that the
# window scales as a whole: twice the size, with its contents at twice their places.
# Usage: high_dpi.sh kelvora|bounzel PATH/TO/PROGRAM
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
program=$1
executable=$2

readonly screen_size=2560x1600
readonly red='rgb(255,0,0)'
readonly sky_blue='rgb(166,202,240)'

case "$program" in
kelvora) class=Kelvora ;;
bounzel) class=Bounzel ;;
*) fail "unknown program $program" ;;
esac

# near_double A B: B is twice A, give or take two pixels.
near_double() { [ $(($2 - 2 * $1)) -ge -2 ] && [ $(($2 - 2 * $1)) -le 2 ]; }

# Kelvora is static: once drawn, its window at scale 2 shrunk to half must look like its window
# at scale 1.
kelvora_ready() { # scale shot: the triangle picture is drawn in the window
    local scale=$1 shot=$2
    screenshot "$shot" &&
        [ "$(count_dark "$shot" "$((160 * scale))x$((140 * scale))+$((x + 20 * scale))+$((y + 80 * scale))")" -ge $((400 * scale)) ]
}

# Bounzel: the ball and the button are drawn at twice their size.
bounzel_ready() { # scale shot: the ball is drawn whole and clear of the button
    local scale=$1 shot=$2 count
    screenshot "$shot" || return 1
    count=$(count_color "$shot" "$client" "$red" 10%)
    [ "$count" -ge $((4500 * scale * scale)) ]
}

start_xvfb "$screen_size"
declare -A width height shot
for scale in 1 2; do
    start_program QT_SCALE_FACTOR=$scale "$executable"
    window=$(wait_window "$class")
    read -r x y w h < <(window_geometry "$window")
    width[$scale]=$w
    height[$scale]=$h
    client="${w}x${h}+${x}+${y}"
    shot[$scale]="$work_dir/scale$scale.png"
    wait_until "$REAL_TIMEOUT" "${program}_ready" "$scale" "${shot[$scale]}" ||
        fail "the window at scale $scale was not drawn"
    convert "${shot[$scale]}" -crop "$client" +repage "${shot[$scale]}"
    note "scale $scale: window $window at $x,$y, client ${w}x${h}"
    stop_process "$program_pid"
done

near_double "${width[1]}" "${width[2]}" && near_double "${height[1]}" "${height[2]}" ||
    fail "at scale 2 the window is ${width[2]}x${height[2]}, at 1 ${width[1]}x${height[1]}"

case "$program" in
kelvora)
    # Each 32 x 32 tile of the window at scale 1 against the same tile at scale 2 shrunk to
    # half, both slightly blurred so that text drawn anew at each size compares by its ink.
    # Text alone differs by up to about 1.7 % of full brightness in a tile; a control or text
    # that is cut off, moved or not grown differs by more.
    convert "${shot[2]}" -filter Box -resize "${width[1]}x${height[1]}!" "$work_dir/half.png"
    worst=$(convert \( "${shot[1]}" -blur 0x1.5 \) \( "$work_dir/half.png" -blur 0x1.5 \) \
        -compose difference -composite -colorspace Gray -crop 32x32 \
        -format '%[fx:mean] %X%Y\n' info: | sort -g | tail -n 1)
    read -r difference tile <<<"$worst"
    note "largest difference of a tile between scale 1 and 2: $difference at $tile"
    awk -v d="$difference" 'BEGIN { exit !(d <= 0.02) }' ||
        fail "the window at scale 2 differs from the one at 1 grown, at $tile by $difference"
    ;;
bounzel)
    for scale in 1 2; do
        box=$(color_box "${shot[$scale]}" "${width[$scale]}x${height[$scale]}+0+0" "$red" 10%)
        IFS='x+' read -r bw bh _ _ <<<"$box"
        ball[$scale]=$bw
        # Button1 (75 x 25 at 592,384) covers its place: inside its rounded corners, none of it is
        # sky blue.
        button="$((69 * scale))x$((19 * scale))+$((595 * scale))+$((387 * scale))"
        uncovered=$(count_color "${shot[$scale]}" "$button" "$sky_blue" 2%)
        [ "$uncovered" -eq 0 ] || fail "at scale $scale the button's place shows $uncovered sky-blue pixels"
    done
    near_double "${ball[1]}" "${ball[2]}" || fail "the ball is ${ball[1]} wide at 1, ${ball[2]} at 2"
    note "ball ${ball[1]} pixels wide at scale 1, ${ball[2]} at scale 2; button at its place"
    ;;
esac
