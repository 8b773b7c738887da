#!/usr/bin/env bash
# Runs a program at Qt scale factors 1, 1.5 and 2 in a private X server and checks that the
# window scales as a whole: its size and its contents' places grow by the factor, nothing is cut
# off or overlaps, and at 2 the picture is drawn at the screen's resolution, not enlarged.
# Usage: high_dpi.sh kelvora|bounzel PATH/TO/PROGRAM
set -euo pipefail
source "$(dirname "$0")/scale_lib.sh"
program=$1
executable=$2

readonly screen_size=2560x1600

case "$program" in
kelvora) class=Kelvora ;;
bounzel) class=Bounzel ;;
*) fail "unknown program $program" ;;
esac

readonly scales=(1 1.5 2)

start_xvfb "$screen_size"
declare -A width height shot ball
for scale in "${scales[@]}"; do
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

for scale in "${scales[@]:1}"; do
    near_scaled "${width[1]}" "${width[$scale]}" "$scale" &&
        near_scaled "${height[1]}" "${height[$scale]}" "$scale" ||
        fail "at scale $scale the window is ${width[$scale]}x${height[$scale]}, at 1 ${width[1]}x${height[1]}"
done

case "$program" in
kelvora)
    # Each 32 x 32 tile of the window at scale 1 against the same tile at a larger scale shrunk
    # to the size at 1. Text alone differs by up to about 2 % of full brightness in a tile (at
    # 1.5, where shrinking blurs most); a control or text that is cut off, moved or not grown
    # differs by more.
    for scale in "${scales[@]:1}"; do
        worst=$(grown_difference "${shot[$scale]}" "${shot[1]}")
        read -r difference tile <<<"$worst"
        note "largest difference of a tile between scale 1 and $scale: $difference at $tile"
        awk -v d="$difference" 'BEGIN { exit !(d <= 0.025) }' ||
            fail "the window at scale $scale differs from the one at 1 grown, at $tile by $difference"
    done
    # The triangle picture at scale 2, where kelvora_ready finds it drawn.
    picture="320x280+40+160"
    ;;
bounzel)
    for scale in "${scales[@]}"; do
        ball[$scale]=$(ball_width "${shot[$scale]}")
        uncovered=$(button_gaps "${shot[$scale]}")
        [ "$uncovered" -eq 0 ] || fail "at scale $scale the button's place shows $uncovered sky-blue pixels"
        near_scaled "${ball[1]}" "${ball[$scale]}" "$scale" ||
            fail "the ball is ${ball[1]} wide at 1, ${ball[$scale]} at $scale"
    done
    note "ball ${ball[1]}, ${ball[1.5]} and ${ball[2]} pixels wide; button at its place"
    # The ball's square at scale 2, on even pixels.
    picture=$(ball_square "${shot[2]}")
    ;;
esac

# At scale 2 the picture's edges step by single pixels, as drawn at the screen's resolution.
mixed=$(mixed_blocks "${shot[2]}" "$picture")
note "picture at scale 2 ($picture): $mixed mixed 2 x 2 blocks"
[ "$mixed" -ge 100 ] || fail "the picture at scale 2 is an enlargement: $mixed mixed 2 x 2 blocks"
