#!/usr/bin/env bash
# Kelvora and Bounzel for Windows under Wine at Windows' display scalings of 150 % and 200 % (the
# display's DPI, 144 and 192) against the Linux build at Qt's scale factors 1.5 and 2, all in one
# private X server: each window's client area is as large as the Linux build's; Kelvora's
# triangle picture lies where the Linux build draws it and Bounzel's ball is as wide, its button
# in its place; at each scaling a window looks like itself at 100 % (96 DPI) grown, so no text
# or control is cut off or left at its size, and at 200 % the pictures are drawn at the screen's
# resolution, not enlarged; Kelvora's window icons are the pre-rendered sizes that Windows asks
# for at the scaling (16 and 32 pixels scaled), pixel for pixel those the Linux build gives its
# window system at the same scale. Screenshots of each window at each scaling, and
# Kelvora's window icons, go into SHOTS (build-windows-programs/high-dpi beside the installed
# folder by default).
# Usage: high_dpi.sh LINUX_BUILD WINDOWS_PROGRAMS_FOLDER [SHOTS]
set -euo pipefail
linux_build=$(realpath "$1")
WINDOWS_PROGRAMS=$(realpath "$2")
export WINDOWS_PROGRAMS
shots=${3:-$(dirname "$WINDOWS_PROGRAMS")/high-dpi}
source "$(dirname "$0")/../real/scale_lib.sh"
source "$(dirname "$0")/../real/kelvora_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

# Windows' display DPI and the Qt scale factor of the same size.
readonly scalings=("96 1" "144 1.5" "192 2")
# Each program: its Linux executable in the build, its window's class there, its caption under
# Wine.
readonly programs=(kelvora bounzel)
declare -A linux_program=([kelvora]=app/kelvora [bounzel]=ball/bounzel)
declare -A linux_class=([kelvora]=Kelvora [bounzel]=Bounzel)
declare -A windows_caption=([kelvora]=$kelvora_caption [bounzel]=Form1)
# Fonts differ a little under Wine, as does the style: the page tabs follow the font's height, so
# the pages begin 2 pixels (at 100 %) lower than on Linux; a client area or a place may differ
# from the Linux build's by 3 pixels at 100 %, times the scale (place_slack SCALE).
place_slack() { scaled 3 "$1"; }
# The largest difference of a 32 x 32 tile between a window and itself at 100 % grown: text
# drawn anew at another size differs by up to about 2 % of full brightness on Linux
# (tests/real/high_dpi.sh); Wine hints its fonts to whole pixels at 96 DPI differently, so that
# the menu bar's and the tabs' text sits up to a pixel or two off and differs by up to about 4.5 %
# in a tile. A control or a text cut off, or not grown, differs by more.
readonly tile_slack=0.06

# set_dpi DPI: the display's DPI that Wine gives the programs started from then on, read from
# the user's desktop settings in the prefix's registry at a program's start.
set_dpi() {
    bounded_output "$wine_timeout" "${no_display[@]}" "$wine_run" reg add \
        'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}

# window_icons ID FILE: the window's icons as its _NET_WM_ICON holds them, one a line: the size
# (WxH), then its pixels (ARGB, as numbers). (xprop reads 250 000 bytes of a property unless told
# more: 4 MiB hold the Linux build's icons up to 256 pixels at scale 2.)
window_icons() {
    xprop -len 4194304 -id "$1" -notype 32c _NET_WM_ICON | tr -d , | awk '
        { for (i = 3; i + 1 <= NF; i += 2 + $i * $(i + 1)) {
              line = $i "x" $(i + 1)
              for (j = i + 2; j < i + 2 + $i * $(i + 1); j++) line = line " " $j
              print line } }' >"$2"
}

# icon_pictures LIST NAME: each icon of the list (window_icons) as the picture NAME-WxH.png.
icon_pictures() {
    local size
    for size in $(cut -d' ' -f1 "$1"); do
        grep -m 1 "^$size " "$1" | LC_ALL=C awk '{
            split($1, side, "x")
            printf "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\n", side[1], side[2]
            printf "TUPLTYPE RGB_ALPHA\nENDHDR\n"
            for (i = 2; i <= NF; i++)
                printf "%c%c%c%c", int($i / 65536) % 256, int($i / 256) % 256, $i % 256,
                    int($i / 16777216) % 256 }' | convert pam:- "png:$2-$size.png"
    done
}

# show SIDE PROGRAM SCALE: starts the program of that side (linux or windows) at the scale, waits
# until it is drawn and notes its client area's size and picture (shot[KEY], KEY being
# "SIDE PROGRAM SCALE"), and its icons for Kelvora; then ends it.
declare -A width height shot icons
show() {
    local side=$1 program=$2 scale=$3 key="$1 $2 $3" window
    if [ "$side" = linux ]; then
        start_program QT_SCALE_FACTOR="$scale" "$linux_build/${linux_program[$program]}"
        window=$(wait_window "${linux_class[$program]}")
    else
        # The caption is the Linux build's too: its window, just ended, is to be gone first.
        wait_until "$wine_timeout" gone_named "${windows_caption[$program]}" ||
            fail "a window '${windows_caption[$program]}' stayed after its program ended"
        start_windows_program "$WINDOWS_PROGRAMS/bin/$program.exe"
        window=$(wait_named "${windows_caption[$program]}")
    fi
    read -r x y w h < <(window_geometry "$window")
    width[$key]=$w height[$key]=$h client="${w}x${h}+${x}+${y}"
    shot[$key]=$work_dir/${key// /-}.png
    wait_until "$wine_timeout" "${program}_ready" "$scale" "${shot[$key]}" ||
        fail "$program ($side) at scale $scale was not drawn"
    convert "${shot[$key]}" -crop "$client" +repage "${shot[$key]}"
    if [ "$program" = kelvora ]; then
        icons[$key]=$work_dir/${key// /-}.icons
        window_icons "$window" "${icons[$key]}"
    fi
    stop_process "$program_pid"
    note "$program ($side) at scale $scale: client ${w}x${h}"
}

# picture_box SHOT: the box (WxH+X+Y) of the dark lines and letters of Kelvora's triangle picture
# (185 x 185 at 9,49 in the client area, times the scale).
picture_box() { color_box "$1" "$(scaled 185)x$(scaled 185)+$(scaled 9)+$(scaled 49)" black 25%; }

# same_box A B: two boxes (WxH+X+Y) alike, give or take place_slack pixels in each number at the
# scale.
same_box() {
    local a b i slack
    slack=$(place_slack "$scale")
    IFS='x+' read -ra a <<<"$1"
    IFS='x+' read -ra b <<<"$2"
    [ ${#a[@]} -eq 4 ] && [ ${#b[@]} -eq 4 ] || return 1
    for i in 0 1 2 3; do
        near_scaled "${a[i]}" "${b[i]}" 1 "$slack" || return 1
    done
}

# icon_differences FILE OTHER SIZE: how many pixels of the icon of that size differ between the
# two lists of icons (window_icons); fails if either list has no icon of that size. Both builds
# hand the window system the same pre-rendered pixmap, unpremultiplied by Qt's same code, and
# Wine passes its pixels on unchanged: none may differ.
icon_differences() {
    local a b
    a=$(grep -m 1 "^$3 " "$1") && b=$(grep -m 1 "^$3 " "$2") || return 1
    awk -v a="$a" -v b="$b" 'BEGIN {
        n = split(a, p, " "); split(b, q, " "); count = 0
        for (i = 2; i <= n; i++) if (p[i] != q[i]) count++
        print count }'
}

icon_sizes() { cut -d' ' -f1 "$1" | sort | tr '\n' ' ' | sed 's/ $//'; }

# compare_icons SCALE LINUX WINDOWS: the Windows window's icons (window_icons) are the sizes
# Windows asks for at the scale, the small and the large icon (16 and 32 pixels scaled), each the
# pixmap pre-rendered at that size as the Linux build gives it to X11 at the same scale.
compare_icons() {
    local scale=$1 expected size differences
    expected=$(printf '%s\n' "$(scaled 16)x$(scaled 16)" "$(scaled 32)x$(scaled 32)" |
        sort | tr '\n' ' ')
    [ "$(icon_sizes "$3") " = "$expected" ] ||
        fail "Kelvora at $scale: the window's icons are $(icon_sizes "$3") on Windows," \
            "not $expected"
    for size in $expected; do
        differences=$(icon_differences "$2" "$3" "$size") ||
            fail "Kelvora at $scale: the Linux build gives no icon $size, but $(icon_sizes "$2")"
        [ "$differences" -eq 0 ] ||
            fail "Kelvora at $scale: $differences pixels of the window's icon $size differ" \
                "from the pre-rendered one (both in $shots)"
    done
}

# compare_sides PROGRAM SCALE: the Windows window at the scale against the Linux one.
compare_sides() {
    local program=$1 scale=$2 l="linux $1 $2" win="windows $1 $2" slack
    slack=$(place_slack "$scale")
    near_scaled "${width[$l]}" "${width[$win]}" 1 "$slack" &&
        near_scaled "${height[$l]}" "${height[$win]}" 1 "$slack" ||
        fail "$program at $scale: ${width[$win]}x${height[$win]} on Windows," \
            "${width[$l]}x${height[$l]} on Linux"
    "compare_$program" "$scale" "$l" "$win"
}

# sharp_at_2 SHOT GEOMETRY: at scale 2 the picture's edges in GEOMETRY step by single pixels, as
# drawn at the screen's resolution, not enlarged from 100 % (as Windows shows a program that
# does not scale itself).
sharp_at_2() {
    local mixed
    mixed=$(mixed_blocks "$1" "$2")
    [ "$mixed" -ge 100 ] ||
        fail "the picture at scale 2 ($2) is an enlargement: $mixed mixed 2 x 2 blocks"
    note "the picture at scale 2 ($2): $mixed mixed 2 x 2 blocks"
}

compare_kelvora() {
    local scale=$1 l=$2 win=$3 lbox wbox difference tile
    lbox=$(picture_box "${shot[$l]}") wbox=$(picture_box "${shot[$win]}")
    same_box "$lbox" "$wbox" ||
        fail "Kelvora at $scale: the picture at $wbox on Windows, $lbox on Linux"
    compare_icons "$scale" "${icons[$l]}" "${icons[$win]}"
    note "Kelvora at $scale: picture at $wbox (Linux $lbox);" \
        "icons $(icon_sizes "${icons[$win]}") as Linux's"
    [ "$scale" = 1 ] && return
    # The triangle picture at scale 2, where kelvora_ready finds it drawn.
    [ "$scale" != 2 ] || sharp_at_2 "${shot[$win]}" 320x280+40+160
    read -r difference tile <<<"$(grown_difference "${shot[$win]}" "${shot[windows kelvora 1]}")"
    awk -v d="$difference" -v most="$tile_slack" 'BEGIN { exit !(d <= most) }' ||
        fail "Kelvora at $scale on Windows differs from itself at 1 grown, at $tile by $difference"
    note "Kelvora at $scale on Windows: largest difference of a tile from itself at 1 grown:" \
        "$difference at $tile"
}

compare_bounzel() {
    local scale=$1 l=$2 win=$3 lball wball gaps
    lball=$(ball_width "${shot[$l]}") wball=$(ball_width "${shot[$win]}")
    near_scaled "$lball" "$wball" 1 "$(place_slack "$scale")" ||
        fail "Bounzel at $scale: the ball $wball wide on Windows, $lball on Linux"
    gaps=$(button_gaps "${shot[$win]}")
    [ "$gaps" -eq 0 ] ||
        fail "Bounzel at $scale on Windows: the button's place shows $gaps sky-blue pixels"
    note "Bounzel at $scale: ball $wball wide (Linux $lball), button in its place"
    [ "$scale" != 2 ] || sharp_at_2 "${shot[$win]}" "$(ball_square "${shot[$win]}")"
}

wine_ready
start_xvfb 2560x1600
mkdir -p "$shots"
note "screenshots of each window at each scaling go into $shots"
for scaling in "${scalings[@]}"; do
    read -r dpi scale <<<"$scaling"
    set_dpi "$dpi"
    for program in "${programs[@]}"; do
        for side in linux windows; do
            show "$side" "$program" "$scale"
            cp "${shot[$side $program $scale]}" "$shots/$program-$side-$dpi-dpi.png"
            [ "$program" != kelvora ] || icon_pictures "${icons[$side $program $scale]}" \
                "$shots/$program-$side-$dpi-dpi-icon"
        done
        compare_sides "$program" "$scale"
    done
done
note "both windows at each scaling as the Linux build's; screenshots in $shots"
