# Shared by the real-window checks (sourced, not run): a private X server started and stopped by
# the check, bounded waiting, the program under test, screenshots and pixel counts.
#
# Every process started here is ended when the sourcing script exits, whatever the outcome, with
# whatever it started in turn: each runs as the leader of a process group of its own (setsid),
# and the whole group is ended. Waits are bounded by REAL_TIMEOUT seconds (30 by default) so a
# loaded machine is given time without a hung check; a check that fails shows the program's
# output until then.

set -euo pipefail

REAL_TIMEOUT=${REAL_TIMEOUT:-30}
work_dir=$(mktemp -d "${TMPDIR:-/tmp}/real-window.XXXXXX")
started_pids=()
program_pid=""
program_status=""

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "${xvfb_pid:-}" ]; then
        local shot=${REAL_FAILURE_SHOT:-$PWD/$(basename "$0" .sh)-failure.png}
        screenshot "$shot" 2>/dev/null && echo "screen at failure: $shot" >&2
    fi
    if [ -s "$work_dir/program.log" ]; then
        echo "--- program output" >&2
        tail -n 40 "$work_dir/program.log" >&2
    fi
    exit 1
}

note() { echo "-- $*"; }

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

cleanup() {
    local i
    # The program first, then the X server it talks to: later processes depend on earlier ones.
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        stop_process "${started_pids[i]}"
    done
    rm -rf "$work_dir"
}
trap cleanup EXIT

# wait_until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds;
# returns 1 if it has not succeeded within the time.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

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
    local id=""
    local deadline=$((SECONDS + REAL_TIMEOUT))
    while [ -z "$id" ]; do
        program_ended && fail "the program ended before showing its window"
        [ "$SECONDS" -lt "$deadline" ] || fail "no window of class $1 appeared"
        sleep 0.1
        id=$(find_window "$1")
    done
    echo "$id"
}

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

# type_three_sides: with the focus on Kelvora's page tabs, ticks AB, BC and AC and types 3, 4
# and 5, as a user does: Tab to the first check box; for each side Space ticks its box, Tab goes
# to its edit box (which selects the "0" there), the value is typed, Tab goes on.
type_three_sides() {
    key Tab
    for value in 3 4 5; do
        key space Tab
        xdotool type --delay 40 "$value"
        key Tab
    done
}

# screenshot FILE: the whole screen as PNG.
screenshot() { import -window root "png:$1"; }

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
