# Kelvora's main window as the checks of its Linux and Windows builds use it from the keyboard,
# and places in its client area (sourced, not run). It builds on xvfb_lib.sh, which it sources.
# Sourcing it again changes nothing.

[ -z "${kelvora_lib_sourced:-}" ] || return 0
kelvora_lib_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"

readonly kelvora_caption="Решение треугольников"
# Places in the client area, where the source-data page begins at 1,41 below the menu bar and
# the page tabs: the middle of the triangle picture (on the page at 8,8, 185 x 185) and the
# first line of the method list (at 384,24).
readonly kelvora_picture_middle="175x170+14+60"
readonly kelvora_method_line="200x14+392+70"

# Tab visits the source-data page's controls that take focus in the order of its table's rows
# (app/SourceDataLayout.h), after the page tabs, where the focus starts: the three sides, each a
# check box and its edit box; the angle unit; the three angles, each a check box and its edit
# box; the three points, each a check box and its two edit boxes (x and y); the method list; the
# Решить button. The number of focusable controls before a control, the page tabs included, is
# its place in that order:
readonly kelvora_angle_unit_place=$((1 + 3 * 2))
readonly kelvora_solve_button_place=$((kelvora_angle_unit_place + 1 + 3 * 2 + 3 * 3 + 1))

# in_client GEOMETRY: a place given in the client area (WxH+X+Y) as a place on the screen, for
# the window whose client area's corner window_geometry read into x and y.
in_client() {
    local w h cx cy
    IFS='x+' read -r w h cx cy <<<"$1"
    echo "${w}x${h}+$((x + cx))+$((y + cy))"
}

# triangle_drawn SHOT: the screenshot shows the triangle picture, black lines where it stands.
triangle_drawn() { [ "$(count_dark "$1" "$(in_client "$kelvora_picture_middle")")" -ge 400 ]; }

# method_listed SHOT: the screenshot shows a method's name in black on the list's first line, as
# the list shows the methods the ticked parameters allow.
method_listed() { [ "$(count_dark "$1" "$(in_client "$kelvora_method_line")")" -ge 20 ]; }

# type_sides AB BC AC: with the focus on the page tabs, ticks the three sides and types their
# values, as a user does: Tab to the first check box; for each side Space ticks its box, Tab goes
# to its edit box (which selects the "0" there), the value is typed, Tab goes on. The focus is
# then on the angle unit.
type_sides() {
    [ $# -eq 3 ] || fail "type_sides takes the three sides, not: $*"
    key Tab
    local value
    for value in "$@"; do
        key space Tab
        xdotool type --delay 40 "$value"
        key Tab
    done
}

# focus_solve_button: moves the focus from the angle unit, where type_sides leaves it, to the
# Решить button (Space then solves).
focus_solve_button() { tabs $((kelvora_solve_button_place - kelvora_angle_unit_place)); }

# solve_sides AB BC AC: with the focus on the page tabs, types the three sides, waits until the
# list shows the one method they allow (screenshots into work_dir/ticked.png) and solves with
# the Решить button.
solve_sides() {
    type_sides "$@"
    wait_until "$REAL_TIMEOUT" shot_shows "$work_dir/ticked.png" method_listed ||
        fail "ticking the three sides listed no method"
    focus_solve_button
    key space
}
