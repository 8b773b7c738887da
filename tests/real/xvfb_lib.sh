# Shared by the real-window checks (sourced, not run): a private X server started and stopped by
# the check, the program under test, the keyboard, screenshots and pixel counts. It builds on
# tests/support/check_lib.sh (fail, note, the scratch folder work_dir) and wait_lib.sh
# (wait_until, wait_for), which it sources: a check that sources it has those too.
#
# Every process started here is ended when the sourcing script exits, whatever the outcome, with
# whatever it started in turn: each runs as the leader of a process group of its own (setsid),
# and the whole group is ended. Waits are bounded by REAL_TIMEOUT seconds (30 by default) so a
# loaded machine is given time without a hung check; a check that fails shows the screen and the
# program's output until then. Sourcing it again changes nothing.

[ -z "${xvfb_lib_sourced:-}" ] || return 0
xvfb_lib_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/../support/check_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_lib.sh"

REAL_TIMEOUT=${REAL_TIMEOUT:-30}
started_pids=()
program_pid=""
program_status=""

# What a failure shows besides its message: the screen, while the X server runs, and the end of
# the program's output.
report_failure() {
    if [ -n "${DISPLAY:-}" ] && [ -n "${xvfb_pid:-}" ]; then
        local shot=${REAL_FAILURE_SHOT:-$PWD/$(basename "$0" .sh)-failure.png}
        screenshot "$shot" 2>/dev/null && echo "screen at failure: $shot" >&2
    fi
    if [ -s "$work_dir/program.log" ]; then
        echo "--- program output" >&2
        tail -n 40 "$work_dir/program.log" >&2
    fi
}
on_failure report_failure

stop_process() { # pid: asks its process group to end, then forces it after a grace period
    local pid=$1 i
    kill -- "-$pid" 2>/dev/null || return 0
    for i in $(seq 50); do
        kill -0 -- "-$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

stop_started() {
    local i
    # The program first, then the X server it talks to: later processes depend on earlier ones.
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        stop_process "${started_pids[i]}"
    done
}
at_exit stop_started

# start_xvfb [WIDTHxHEIGHT]: starts Xvfb on a free display (the server picks it and reports it
# through -displayfd) and exports DISPLAY once the server answers.
start_xvfb() {
    local screen=${1:-1280x1024}
    setsid Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
        3>"$work_dir/display" >"$work_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    started_pids+=("$xvfb_pid")
    wait_until "$REAL_TIMEOUT" grep -q '^[0-9]' "$work_dir/display" ||
        fail "Xvfb did not report a display: $(cat "$work_dir/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$work_dir/display")"
    wait_until "$REAL_TIMEOUT" xdpyinfo || fail "Xvfb on $DISPLAY does not answer"
    note "Xvfb on $DISPLAY ($screen)"
}

# start_openbox: starts the openbox window manager, with its default settings, on the private
# display and waits until it manages the screen.
start_openbox() {
    HOME="$work_dir" XDG_CONFIG_HOME="$work_dir/config" setsid openbox --sm-disable \
        >"$work_dir/openbox.log" 2>&1 &
    started_pids+=($!)
    wait_until "$REAL_TIMEOUT" window_manager_running ||
        fail "openbox did not start: $(cat "$work_dir/openbox.log")"
    note "openbox manages the screen"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# start_program [NAME=VALUE...] EXECUTABLE: starts the program under test on the private display
# with a fixed environment (Qt's own file dialog, no desktop theme, '.' as the decimal separator,
# no scaling) to which the NAME=VALUE pairs are added.
start_program() {
    mkdir -p -m 0700 "$work_dir/runtime"
    # It runs in the check's own folder, where its file dialog opens.
    (cd "$work_dir" && exec setsid env -u SESSION_MANAGER -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= XDG_RUNTIME_DIR="$work_dir/runtime" \
        LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$work_dir" \
        "$@" >"$work_dir/program.log" 2>&1) &
    program_pid=$!
    started_pids+=("$program_pid")
}

# wait_program_exit: waits (bounded) for the program to end and sets program_status.
wait_program_exit() {
    wait_until "$REAL_TIMEOUT" program_ended || fail "the program did not end"
    set +e
    wait "$program_pid"
    program_status=$?
    set -e
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# find_window CLASS: prints the id of the program's visible top-level window of that class.
find_window() {
    xdotool search --onlyvisible --pid "$program_pid" --class "^$1\$" 2>/dev/null | head -n 1
}

# wait_window CLASS: waits for the window and prints its id.
wait_window() {
    local id
    id=$(wait_for "$REAL_TIMEOUT" window_or_end "$1") || fail "no window of class $1 appeared"
    [ "$id" != ended ] || fail "the program ended before showing its window"
    echo "$id"
}
# window_or_end CLASS: the window's id if it is shown, "ended" once the program has ended.
window_or_end() { if program_ended; then echo ended; else find_window "$1"; fi; }

# window_class ID: the window's WM_CLASS as "INSTANCE CLASS": Qt takes the instance from the
# command it was started as and the class from the application name, which the launcher
# entry's StartupWMClass names (xdotool's --class ignores case and so cannot tell them apart).
window_class() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1 \2/p'
}

# window_title ID: the window's caption as the window system holds it (UTF-8).
window_title() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# window_geometry ID: prints "X Y WIDTH HEIGHT" of the window's client area on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# key KEY...: presses the keys one after another on the window that has the keyboard.
key() { xdotool key --delay 40 "$@"; }

# tabs N: moves the focus N controls on in the window's keyboard order.
tabs() { for _ in $(seq "$1"); do key Tab; done; }

# frame_extents ID: prints "LEFT RIGHT TOP BOTTOM", the frame the window manager puts around it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | awk -F' = ' 'NF == 2 { gsub(",", "", $2); print $2 }'
}

# screenshot FILE: the whole screen as PNG.
screenshot() { import -window root "png:$1"; }

# shot_shows FILE TEST...: takes a screenshot into FILE and succeeds if TEST... FILE does (for
# wait_until).
shot_shows() { screenshot "$1" && "${@:2}" "$1"; }

# color_mask FILE GEOMETRY COLOR FUZZ: writes to stdout (as PNG) a mask of GEOMETRY (WxH+X+Y),
# white where the colour lies within FUZZ (a percentage) of COLOR and black elsewhere.
color_mask() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz "$4" -transparent "$3" \
        -alpha extract -negate png:-
}

# count_color FILE GEOMETRY COLOR FUZZ: number of pixels of that colour within GEOMETRY.
count_color() {
    color_mask "$@" | convert png:- -format '%[fx:round(mean*w*h)]\n' info:
}

# count_dark FILE GEOMETRY: number of near-black pixels (below a quarter of full brightness).
count_dark() {
    convert "$1" -crop "$2" +repage -alpha off -colorspace Gray -threshold 25% -negate \
        -format '%[fx:round(mean*w*h)]\n' info:
}

# color_box FILE GEOMETRY COLOR FUZZ: bounding box "WxH+X+Y" of the pixels of that colour within
# GEOMETRY, relative to its corner; prints nothing if there are none.
color_box() {
    [ "$(count_color "$@")" -gt 0 ] || return 0
    # A black border gives the trim a black background to measure against.
    color_mask "$@" | convert png:- -bordercolor black -border 1 -format '%@' info: |
        awk -F'[x+]' '{ printf "%dx%d+%d+%d\n", $1, $2, $3 - 1, $4 - 1 }'
}

# largest_tile_difference FILE OTHER: "DIFFERENCE +X+Y", the largest difference between two
# pictures of the same size in one of their 32 x 32 tiles (the mean of its grey levels, 0 to 1)
# and that tile's place. Both are slightly blurred first, so that text drawn anew at another
# size or on another platform compares by its ink: a control that is missing, cut off or moved
# differs by more than text does. (ImageMagick writes a point before the decimals whatever the
# locale, which sort reads in the C locale only: the Windows checks run in a Russian one.)
largest_tile_difference() {
    convert \( "$1" -blur 0x1.5 \) \( "$2" -blur 0x1.5 \) -compose difference -composite \
        -colorspace Gray -crop 32x32 -format '%[fx:mean] %X%Y\n' info: | LC_ALL=C sort -g | tail -n 1
}

# same_place FILE OTHER GEOMETRY: succeeds if two screenshots show the same pixels in that place
# (WxH+X+Y) and fails if they differ there; the check fails if they cannot be compared.
# (ImageMagick's policy here refuses to read /dev/fd/N, so the places are cropped into files.)
same_place() {
    local status=0
    convert "$1" -crop "$3" +repage "$work_dir/place.png" &&
        convert "$2" -crop "$3" +repage "$work_dir/other-place.png" ||
        fail "cannot crop $3 of $1 and $2"
    compare -metric AE "$work_dir/place.png" "$work_dir/other-place.png" null: 2>/dev/null ||
        status=$?
    [ "$status" -le 1 ] || fail "compare cannot compare $3 of $1 and $2"
    return "$status"
}
