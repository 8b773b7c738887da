#!/usr/bin/env bash
# Runs the real Kelvora in a private X server under three palettes: Qt's default one, and a dark
# and a high-contrast colour scheme that this check writes for the qt6ct platform theme. In each
# it solves the 3-4-5 triangle from the keyboard and measures on screenshots the colours of the
# typed number, the report and the triangle picture: their contrast against what they stand on
# (text at least 4.5 : 1, the picture's lines at least 3 : 1), and under the default palette
# the black they are drawn in.
# Usage: kelvora_palettes.sh PATH/TO/kelvora
set -euo pipefail
source "$(dirname "$0")/kelvora_lib.sh"
kelvora=$1

# Places in the client area, where the page begins at 1,41 below the menu bar and the page
# tabs: inside the AB edit box (on the page at 264,24, 97 x 21), the triangle picture (at 8,8,
# 185 x 185) and the top of the report page.
readonly typed_number="89x13+269+69"
readonly picture="185x185+9+49"
readonly report_top="400x200+20+70"

# The colours of the palette's roles in the order qt6ct lists them: window text, button,
# light, midlight, dark, mid, text, bright text, button text, base, window, shadow, highlight,
# highlighted text, link, visited link, alternate base, no role, tool-tip base, tool-tip text,
# placeholder text.
readonly dark_colors="#ffe2e2e2, #ff535355, #ff6a6a6d, #ff5e5e61, #ff2b2b2c, #ff3f3f40, \
#ffe2e2e2, #ffffffff, #ffe2e2e2, #ff3d3d3d, #ff535355, #ff000000, #ff2a6fb8, #ffffffff, \
#ff8ab4f8, #ffc58af9, #ff474749, #ff000000, #ff3d3d3d, #ffe2e2e2, #ff9a9a9a"
readonly contrast_colors="#ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ffffffff, #ff808080, \
#ffffffff, #ffffffff, #ffffffff, #ff000000, #ff000000, #ffffffff, #ff00ffff, #ff000000, \
#ffffff00, #ffff00ff, #ff000000, #ff000000, #ff000000, #ffffffff, #ffc0c0c0"

# write_scheme NAME COLORS: a qt6ct configuration of its own folder with that colour scheme.
write_scheme() {
    local config=$work_dir/$1/qt6ct
    mkdir -p "$config/colors"
    printf '[ColorScheme]\nactive_colors=%s\ninactive_colors=%s\ndisabled_colors=%s\n' \
        "$2" "$2" "$2" >"$config/colors/$1.conf"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' \
        "$config/colors/$1.conf" >"$config/qt6ct.conf"
}

# shown FILE GEOMETRY: "INK BACKGROUND RATIO" of the area: the colour most of its pixels have
# is the background; of the others, the one of highest contrast against it is the ink. The
# contrast is the ratio of relative luminances (plus 0.05) as the accessibility guidelines give.
shown() {
    convert "$1" -crop "$2" +repage -alpha off -depth 8 -format %c histogram:info:- |
        awk '
        function linear(v) { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        function lum(c,   p) { split(c, p, ","); return 0.2126 * linear(p[1]) + 0.7152 * linear(p[2]) + 0.0722 * linear(p[3]) }
        function ratio(a, b) { return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05) }
        {
            count = $1 + 0
            match($0, /\(([0-9]+),([0-9]+),([0-9]+)/)
            c = substr($0, RSTART + 1, RLENGTH - 1); gsub(/ /, "", c)
            colors[++n] = c; counts[n] = count
            if (count > best) { best = count; bg = c }
        }
        END {
            ink = bg; top = 1
            for (i = 1; i <= n; i++) {
                r = ratio(lum(colors[i]), lum(bg))
                if (r > top) { top = r; ink = colors[i] }
            }
            printf "(%s) (%s) %.2f\n", ink, bg, top
        }'
}

# has_ink FILE GEOMETRY: the area shows something besides its background.
has_ink() { [ "$(shown "$1" "$2" | awk '{ print $3 }')" != 1.00 ]; }
# ink_in PLACE FILE: the same for a place in the client area.
ink_in() { has_ink "$2" "$(in_client "$1")"; }

# expect WHAT INK BACKGROUND RATIO MINIMUM [DARKEST]: the measured ratio reaches the minimum
# and, when given, the ink is black: none of its channels above DARKEST (a small glyph may have
# no pixel wholly covered).
expect() {
    note "$scheme: $1 $2 on $3, $4 : 1"
    awk -v r="$4" -v m="$5" 'BEGIN { exit !(r >= m) }' ||
        fail "$scheme: $1 $2 on $3 reads at $4 : 1, below $5 : 1"
    [ -z "${6:-}" ] || echo "$2" | awk -F'[(),]' -v d="$6" '{ exit !($2 <= d && $3 <= d && $4 <= d) }' ||
        fail "$scheme: $1 is $2, not black"
}

write_scheme dark "$dark_colors"
write_scheme contrast "$contrast_colors"
start_xvfb
for scheme in default dark contrast; do
    # Under the default palette the fixed black stays: the picture and the report have pixels
    # of pure black, the typed number's small glyph nearly.
    theme=()
    black=() near_black=()
    if [ "$scheme" = default ]; then
        black=(0) near_black=(16)
    else
        theme=(QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work_dir/$scheme")
    fi
    start_program "${theme[@]}" "$kelvora"
    window=$(wait_window Kelvora)
    read -r x y _ _ < <(window_geometry "$window")
    wait_until "$REAL_TIMEOUT" shot_shows "$work_dir/start.png" ink_in "$picture" ||
        fail "$scheme: no triangle picture"
    xdotool windowfocus --sync "$window"

    type_sides 3 4 5
    wait_until "$REAL_TIMEOUT" shot_shows "$work_dir/typed.png" ink_in "$kelvora_method_line" ||
        fail "$scheme: ticking the sides listed no method"
    read -r ink background ratio < <(shown "$work_dir/typed.png" "$(in_client "$typed_number")")
    expect "the typed 3" "$ink" "$background" "$ratio" 4.5 "${near_black[@]}"
    read -r ink background ratio < <(shown "$work_dir/typed.png" "$(in_client "$picture")")
    expect "the picture" "$ink" "$background" "$ratio" 3 "${black[@]}"

    focus_solve_button
    key space
    # The report is on the other page: Ctrl+Tab turns to it. It is there once that place of
    # the screen has changed from the source-data page and shows text.
    key ctrl+Tab
    reported() {
        screenshot "$work_dir/report.png" &&
            ! same_place "$work_dir/typed.png" "$work_dir/report.png" "$(in_client "$report_top")" &&
            has_ink "$work_dir/report.png" "$(in_client "$report_top")"
    }
    wait_until "$REAL_TIMEOUT" reported || fail "$scheme: solving showed no report"
    read -r ink background ratio < <(shown "$work_dir/report.png" "$(in_client "$report_top")")
    expect "the report" "$ink" "$background" "$ratio" 4.5 "${black[@]}"

    cp "$work_dir/typed.png" "${REAL_SHOTS:-$work_dir}/$scheme-window.png"
    cp "$work_dir/report.png" "${REAL_SHOTS:-$work_dir}/$scheme-report.png"
    stop_process "$program_pid"
done
