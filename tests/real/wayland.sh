#!/usr/bin/env bash
# Runs a program as a Wayland client of Weston and looks at it as a user would: the window
# appears at its designed size under the program's application ID, Qt's Wayland plugin prints
# no warning, and closing the window ends the program with status 0. Bounzel's ball moves and
# stays inside, its window keeps its size when dragged and can be maximised and restored;
# Kelvora's window shows its controls as it does on X11.
#
# Weston runs with its own socket in a private runtime folder. Its headless back end has no
# input devices, so nothing could close a window there; Weston runs instead as a window of the
# check's private X server, which passes the clicks of xdotool on to its Wayland clients. The
# program itself has no X display.
# Usage: wayland.sh kelvora|bounzel PATH/TO/PROGRAM APPLICATION_ID
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/bounzel_lib.sh"
program=$1
executable=$2
app_id=$3

readonly output_size=800x600
readonly background='rgb(32,32,32)'
# Qt draws the window's frame itself on Weston: 30 pixels above the client area with the title
# bar's buttons at the right end, and 3 pixels on the other sides.
readonly frame_top=30 border=3
readonly frame_colour='rgb(239,239,239)'

# start_weston: starts Weston in the X server with a plain background and no panel, and waits
# for its socket.
start_weston() {
    mkdir -p -m 0700 "$work_dir/runtime"
    # No animation: a window zoomed or faded in would be measured at a size or colour it has
    # only for the moment.
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff202020\npanel-position=none\n%s\n%s\n' \
        'animation=none' 'startup-animation=none' >"$work_dir/weston.ini"
    XDG_RUNTIME_DIR="$work_dir/runtime" setsid weston --backend=x11-backend.so --use-pixman \
        --width="${output_size%x*}" --height="${output_size#*x}" --socket=wayland-check \
        --config="$work_dir/weston.ini" --log="$work_dir/weston.log" >/dev/null 2>&1 &
    started_pids+=($!)
    wait_until "$REAL_TIMEOUT" test -S "$work_dir/runtime/wayland-check" ||
        fail "Weston did not start: $(tail -n 5 "$work_dir/weston.log")"
    weston_window() { xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }' | grep .; }
    wait_until "$REAL_TIMEOUT" weston_window || fail "Weston's window did not appear"
    read -r output_x output_y _ _ < <(window_geometry "$(weston_window)")
    note "Weston on $DISPLAY at $output_x,$output_y ($output_size)"
}

# start_wayland_program: the program on Weston, with no X display and Wayland's protocol log.
start_wayland_program() {
    start_program QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-check DISPLAY= \
        WAYLAND_DEBUG=client "$executable"
}

# output_shot FILE: Weston's output as PNG. The pointer is moved off the output first so that it
# does not hover over a window; Weston still draws it where it last was on the output.
output_shot() {
    xdotool mousemove $((output_x + ${output_size%x*} + 10)) $((output_y + 10))
    import -window root -crop "${output_size}+${output_x}+${output_y}" +repage "png:$1"
}

# frame_lines MASK SCALE LENGTH MIN: the first and last line (column or row, as SCALE shrinks
# the mask to one row or one column) with at least MIN white pixels of LENGTH.
frame_lines() {
    convert "$1" -scale "$2!" -depth 16 -compress none pgm:- | tail -n +4 | tr -s ' ' '\n' |
        sed '/^$/d' | awk -v length_="$3" -v min="$4" '
            $1 * length_ / 65535 >= min { if (first == "") first = NR - 1; last = NR - 1 }
            END { print first, last }'
}

# measure SHOT: sets window (the box of the frame Qt draws around the client area, WxH+X+Y on
# the output) and win_x, win_y, win_w, win_h. The frame's colour is counted by lines, so that the
# pointer, which Weston draws where it last was, does not count: the title bar's columns have
# at least 25 pixels of it, the title bar's and the bottom border's rows at least 100.
measure() {
    local width=${output_size%x*} height=${output_size#*x} left right top bottom
    color_mask "$1" "$output_size+0+0" "$frame_colour" 1% >"$work_dir/frame.png"
    read -r left right < <(frame_lines "$work_dir/frame.png" "${width}x1" "$height" 25)
    read -r top bottom < <(frame_lines "$work_dir/frame.png" "1x${height}" "$width" 100)
    win_x=${left:-0} win_y=${top:-0} win_w=$((${right:--1} - win_x + 1)) win_h=$((${bottom:--1} - win_y + 1))
    window="${win_w}x${win_h}+${win_x}+${win_y}"
}

# box_of FILE COLOR FUZZ: the box (WxH+X+Y) of the pixels of that colour; nothing if there are
# none.
box_of() {
    convert "$1" -alpha off -fuzz "$3" -transparent "$2" -alpha extract -negate \
        -bordercolor black -border 1 -format '%@ %[max]' info: 2>/dev/null |
        awk -F'[x+ ]' '$5 > 0 { printf "%dx%d+%d+%d\n", $1, $2, $3 - 1, $4 - 1 }'
}

# click X Y: a click at a point of Weston's output.
click() { xdotool mousemove --sync $((output_x + $1)) $((output_y + $2)) click 1; }

# title_button N: the centre of the Nth button of the title bar from the right (1 close,
# 2 maximise).
title_button() { echo $((win_x + win_w - border - 20 * $1 + 6)) $((win_y + frame_top / 2)); }

# asked_larger: sets asked to the largest size (WxH) Weston asked the window to take; succeeds
# once it is taller than the window.
asked_larger() {
    asked=$(grep -o ' xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$work_dir/program.log" |
        sed 's/.*(//; s/,//' | awk '$1 * $2 > largest { largest = $1 * $2; size = $1 "x" $2 }
            END { print size }')
    [ -n "$asked" ] && [ "${asked#*x}" -gt "$win_h" ]
}

# drag_taken X Y: asked_larger, each call moving the pointer by a pixel about X,Y: Weston resizes
# from where the pointer is once the program has asked it to, and motions before that are past.
drag_taken() {
    nudge=$((1 - ${nudge:-0}))
    xdotool mousemove --sync $(($1 + nudge)) "$2"
    asked_larger
}

# configure_state: from the protocol log, the number of configure events Weston sent, the serial
# of the last one and the serial of the last one the program acknowledged and then committed a
# frame after.
configure_state() {
    awk '/ xdg_surface@[0-9]+\.configure\(/ && !/ -> / {
             count++; last = $0; sub(/.*configure\(/, "", last); sub(/\).*/, "", last) }
         / -> xdg_surface@[0-9]+\.ack_configure\(/ {
             acked = $0; sub(/.*ack_configure\(/, "", acked); sub(/\).*/, "", acked) }
         / -> wl_surface@[0-9]+\.commit\(\)/ { committed = acked }
         END { print count + 0, last, committed }' "$work_dir/program.log"
}

# answered_since COUNT: Weston has sent more than COUNT configure events, and the program has
# acknowledged the last and committed a frame after it.
answered_since() {
    local count last committed
    read -r count last committed < <(configure_state)
    [ "$count" -gt "$1" ] && [ -n "$last" ] && [ "$last" = "$committed" ]
}

protocol_requests() { grep -o " -> xdg_toplevel@[0-9]*\.$1(.*)" "$work_dir/program.log" || true; }

# Everything the program printed besides Wayland's protocol log.
check_quiet() {
    local printed
    printed=$(grep -v '^\[ *[0-9.]*\] ' "$work_dir/program.log" || true)
    [ -z "$printed" ] || fail "the program printed:"$'\n'"$printed"
}

start_xvfb
start_weston
shot="$work_dir/shot.png"

case "$program" in
bounzel)
    # look: a screenshot, and in it client (the sky-blue box, WxH+X+Y on the output), the red
    # pixels in all (red_total) and inside the client area (red_inside) and their box (ball).
    look() {
        output_shot "$shot" || return 1
        client=$(box_of "$shot" "$bounzel_sky_blue" 2%)
        [ -n "$client" ] || return 1
        read -r red_total red_inside < <(color_mask "$shot" "$output_size+0+0" "$bounzel_red" 10% |
            convert png:- \( +clone -crop "$client" +repage \) -format '%[fx:round(mean*w*h)] ' info:)
        ball=$(box_of "$shot" "$bounzel_red" 10%)
    }
    # A disc of radius 40 covers about 5000 pixels, all inside the window.
    ball_inside() { [ "$red_inside" -ge 4500 ] && [ "$red_inside" -le 5200 ] && [ "$red_total" -eq "$red_inside" ]; }
    client_is() { look && [ "${client%%+*}" = "$1" ] && ball_inside; }

    start_wayland_program
    wait_until "$REAL_TIMEOUT" look || fail "no window appeared"
    wait_until "$REAL_TIMEOUT" eval 'look && ball_inside' || fail "no ball inside the window"
    [ "${client%%+*}" = 700x430 ] || fail "the window's client area is $client"
    measure "$shot"
    IFS='x+' read -r _ _ cx cy <<<"$client"
    [ $((cx - win_x)) -eq "$border" ] && [ $((cy - win_y)) -eq "$frame_top" ] ||
        fail "the frame is not where expected: window $window, client $client"
    first=$ball
    cp "$shot" "$work_dir/bounzel-wayland.png"
    note "window $window, client $client, ball at $first"
    wait_until "$REAL_TIMEOUT" eval 'look && ball_inside && [ "$ball" != "$first" ]' ||
        fail "the ball stayed at $first"
    note "ball moved to $ball"

    # Dragging the bottom right corner outwards does not keep the window larger in its normal
    # state. Weston answers the drag with configure events asking for a larger size; the check
    # waits for one of them, and after the release for the program to have answered Weston's last
    # one (acknowledged it and drawn a frame after it). The program may take the larger size for a
    # moment and put its own back a little later, so the check then waits for the designed size,
    # which a program without the lock never returns to.
    corner_x=$((output_x + win_x + win_w - 2)) corner_y=$((output_y + win_y + win_h - 2))
    xdotool mousemove --sync "$corner_x" "$corner_y" mousedown 1 \
        mousemove --sync $((corner_x + 5)) $((corner_y + 20))
    wait_until "$REAL_TIMEOUT" drag_taken $((corner_x + 8)) $((corner_y + 80)) ||
        fail "the drag did not reach Weston: it asked for ${asked:-nothing}"
    read -r configures_in_drag _ < <(configure_state)
    xdotool mouseup 1
    wait_until "$REAL_TIMEOUT" answered_since "$configures_in_drag" ||
        fail "the program did not answer Weston's configure after the drag: $(configure_state)"
    wait_until "$REAL_TIMEOUT" client_is 700x430 || fail "after a drag the client area is $client"
    note "dragging the corner to $asked leaves the client area at $client"

    # Maximised, it fills the output; restored, it has its designed size again.
    measure "$shot"
    read -r bx by < <(title_button 2)
    click "$bx" "$by"
    wait_until "$REAL_TIMEOUT" eval 'look && [ "${client%%x*}" -gt 760 ] && ball_inside' ||
        fail "maximising left the client area at $client"
    cp "$shot" "$work_dir/bounzel-wayland-maximised.png"
    note "maximised: client $client"
    measure "$shot"
    read -r bx by < <(title_button 2)
    click "$bx" "$by"
    wait_until "$REAL_TIMEOUT" client_is 700x430 || fail "restoring left the client area at $client"
    note "restored: client $client"

    # "Закрыть" (Button1 at 592,384, 75 x 25) ends the program.
    IFS='x+' read -r _ _ cx cy <<<"$client"
    click $((cx + 592 + 37)) $((cy + 384 + 12))
    ;;
kelvora)
    # The window as it looks on X11, to compare with.
    start_program "$executable"
    xwindow=$(wait_window Kelvora)
    read -r x y w h < <(window_geometry "$xwindow")
    picture_drawn() { screenshot "$1" && [ "$(count_dark "$1" "160x140+$((x + 20))+$((y + 80))")" -ge 400 ]; }
    wait_until "$REAL_TIMEOUT" picture_drawn "$work_dir/x11.png" || fail "no window on X11"
    convert "$work_dir/x11.png" -crop "${w}x${h}+${x}+${y}" +repage "$work_dir/x11.png"
    stop_process "$program_pid"
    start_wayland_program

    # The window is measured once two screenshots in a row show it at the same place and size.
    wayland_drawn() {
        local previous=${measured:-}
        output_shot "$shot" && measure "$shot" && [ "$win_w" -gt 100 ] &&
            [ "$(count_dark "$shot" "160x140+$((win_x + border + 20))+$((win_y + frame_top + 80))")" -ge 400 ] &&
            measured="$win_x $win_y $win_w $win_h" && [ "$measured" = "$previous" ]
    }
    wait_until "$REAL_TIMEOUT" wayland_drawn || fail "no window with the triangle picture appeared"
    cw=$((win_w - 2 * border)) ch=$((win_h - frame_top - border))
    [ "${cw}x${ch}" = "${w}x${h}" ] || fail "the client area is ${cw}x${ch} on Wayland, ${w}x${h} on X11"
    cp "$shot" "$work_dir/kelvora-wayland.png"
    note "window $window, client ${cw}x${ch} as on X11"
    # Each 32 x 32 tile of the client area against the one on X11.
    convert "$shot" -crop "${cw}x${ch}+$((win_x + border))+$((win_y + frame_top))" +repage \
        "$work_dir/wayland-client.png"
    worst=$(largest_tile_difference "$work_dir/x11.png" "$work_dir/wayland-client.png")
    read -r difference tile <<<"$worst"
    note "largest difference of a tile from X11: $difference at $tile"
    awk -v d="$difference" 'BEGIN { exit !(d <= 0.02) }' ||
        fail "the client area differs from X11 at $tile by $difference"

    # The close button of the title bar ends the program.
    read -r bx by < <(title_button 1)
    click "$bx" "$by"
    ;;
*) fail "unknown program $program" ;;
esac

wait_program_exit
[ "$program_status" -eq 0 ] || fail "exit status $program_status"
note "closed, exit status 0"

# The ID the program gives its window, from the requests it sent to Weston.
requested_ids=$(protocol_requests set_app_id | sed 's/.*set_app_id//' | sort -u)
[ "$requested_ids" = "(\"$app_id\")" ] || fail "the window's application IDs: ${requested_ids:-none}"
note "application ID $requested_ids"
check_quiet
if [ -n "${REAL_SHOTS_DIR:-}" ]; then
    cp "$work_dir"/*-wayland*.png "$REAL_SHOTS_DIR"/
fi
