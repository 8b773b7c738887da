#!/usr/bin/env bash
# Compares what two builds of Kelvora show at start: each is started in turn in the same private
# X server, under the window manager and without one, in the C and the Russian locale; the start
# window's pixels and the window icon it gives the window system must be identical. For changes
# that must leave the first screen as it was (start-up work moved or removed). A tool run by hand
# on two builds, not one of the tests: its reference is the other build.
# Usage: same_start_window.sh PATH/TO/kelvora-before PATH/TO/kelvora-after [scale factor]
# The scale factor (QT_SCALE_FACTOR, e.g. 1.5 or 2) applies to both; without it, 1.
set -euo pipefail
source "$(dirname "$0")/../tests/real/xvfb_lib.sh"
before=$1
after=$2
scale=${3:-1}
# Where the triangle picture's lines are at scale 1 (60x60+70+80), at the scale.
picture=$(awk -v s="$scale" 'BEGIN { printf "%dx%d+%d+%d", 60 * s, 60 * s, 70 * s, 80 * s }')

# shoot EXECUTABLE LOCALE NAME: starts the program, waits until its window has been drawn and
# stays the same, writes the window's pixels to NAME.png and its icon to NAME.icon, ends it.
shoot() {
    local shot=$work_dir/$3
    start_program QT_SCALE_FACTOR="$scale" LC_ALL="$2" LANG="$2" "$1"
    local window
    window=$(wait_window Kelvora)
    # Drawn once two screenshots a moment apart agree and the triangle picture is there.
    settled() {
        import -window "$window" "png:$shot.png" &&
            [ "$(count_dark "$shot.png" "$picture")" -gt 0 ] && sleep 0.3 &&
            import -window "$window" "png:$shot.again.png" &&
            [ "$(compare -metric AE "$shot.png" "$shot.again.png" null: 2>&1)" = 0 ]
    }
    wait_until "$REAL_TIMEOUT" settled || fail "$1 did not settle on its start window"
    xprop -id "$window" _NET_WM_ICON >"$shot.icon"
    stop_process "$program_pid"
}

# A screen large enough for the window at its place at twice the size.
start_xvfb 2560x1600
for manager in none openbox; do
    [ "$manager" = openbox ] && start_openbox
    for locale in C.UTF-8 ru_RU.UTF-8; do
        shoot "$before" "$locale" before
        shoot "$after" "$locale" after
        differing=$(compare -metric AE "$work_dir/before.png" "$work_dir/after.png" null: 2>&1 ||
            true)
        [ "$differing" = 0 ] || {
            cp "$work_dir/before.png" "$PWD/start-before.png"
            cp "$work_dir/after.png" "$PWD/start-after.png"
            fail "$differing pixels differ ($manager, $locale, scale $scale):" \
                "start-before.png, start-after.png"
        }
        cmp -s "$work_dir/before.icon" "$work_dir/after.icon" ||
            fail "the window icons differ ($manager, $locale, scale $scale)"
        note "same start window and icon ($manager, $locale, scale $scale):" \
            "$(identify -format '%wx%h' "$work_dir/after.png") pixels," \
            "$(wc -c <"$work_dir/after.icon") bytes of icon"
    done
done
