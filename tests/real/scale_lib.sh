# shellcheck shell=bash
# Measuring a window shown at several scales (sourced, not run): shared by the checks of the
# Linux build at Qt's scale factors (tests/real/high_dpi.sh) and of the Windows build at Windows'
# display scalings (tests/windows/high_dpi.sh). It builds on xvfb_lib.sh and bounzel_lib.sh,
# which it sources. Sourcing it again changes nothing.
#
#   scaled N [SCALE]                 N times SCALE (the variable scale by default), rounded
#   near_scaled A B SCALE [SLACK]    B is A times SCALE, give or take SLACK pixels (2 by default)
#   kelvora_ready SCALE SHOT         takes a screenshot into SHOT and succeeds once Kelvora's
#                                    triangle picture is drawn in the window whose client area
#                                    begins at x,y (dark lines on a light page)
#   bounzel_ready SCALE SHOT         the same once Bounzel's ball is drawn whole and clear of the
#                                    button in the client area client (WxH+X+Y)
#   ball_width SHOT                  the width of Bounzel's ball in SHOT, a picture of the client
#                                    area
#   ball_square SHOT                 the ball's box in SHOT with 4 pixels around, on even pixels
#                                    (for mixed_blocks)
#   button_gaps SHOT                 the sky-blue pixels where Bounzel's button is, at the scale;
#                                    none where it is drawn in its place at its size
#   mixed_blocks FILE GEOMETRY       the number of 2 x 2 pixel blocks within GEOMETRY (at even
#                                    offsets) whose pixels differ; a picture enlarged twofold
#                                    from one at scale 1 has none
#   grown_difference SHOT REFERENCE  "DIFFERENCE +X+Y": the largest difference of a tile between
#                                    REFERENCE and SHOT shrunk to REFERENCE's size
#                                    (largest_tile_difference)

[ -z "${scale_lib_sourced:-}" ] || return 0
scale_lib_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/bounzel_lib.sh"

scaled() { awk -v n="$1" -v s="${2:-$scale}" 'BEGIN { printf "%d\n", n * s + 0.5 }'; }

near_scaled() {
    local expected slack=${4:-2}
    expected=$(scaled "$1" "$3")
    [ $(($2 - expected)) -ge "-$slack" ] && [ $(($2 - expected)) -le "$slack" ]
}

# Kelvora is static: once its picture is drawn, the window is. Its lines are dark on a light
# page; a window not drawn yet may be black all over.
kelvora_ready() {
    local scale=$1 shot=$2 w h dark
    w=$(scaled 160) h=$(scaled 140)
    screenshot "$shot" || return 1
    dark=$(count_dark "$shot" "${w}x${h}+$((x + $(scaled 20)))+$((y + $(scaled 80)))")
    [ "$dark" -ge "$(scaled 400)" ] && [ "$dark" -le $((w * h / 4)) ]
}

# Bounzel: the ball is drawn at its size times the scale.
bounzel_ready() {
    local scale=$1 shot=$2 count
    screenshot "$shot" || return 1
    count=$(count_color "$shot" "$client" "$bounzel_red" 10%)
    [ "$count" -ge "$(scaled "$(scaled 4500)")" ]
}

ball_width() {
    local bw
    IFS='x+' read -r bw _ _ _ <<<"$(color_box "$1" "$(identify -format '%wx%h' "$1")+0+0" \
        "$bounzel_red" 10%)"
    echo "${bw:-0}"
}

ball_square() {
    local bw bh bx by box
    box=$(color_box "$1" "$(identify -format '%wx%h' "$1")+0+0" "$bounzel_red" 10%)
    IFS='x+' read -r bw bh bx by <<<"$box"
    echo "$((bw + 8))x$((bh + 8))+$(((bx - 4) / 2 * 2))+$(((by - 4) / 2 * 2))"
}

# Button1 (75 x 25 at 592,384): inside its rounded corners, none of it is sky blue.
button_gaps() {
    count_color "$1" "$(scaled 68)x$(scaled 18)+$(scaled 596)+$(scaled 388)" "$bounzel_sky_blue" 2%
}

grown_difference() {
    local size
    size=$(identify -format '%wx%h' "$2")
    convert "$1" -filter Box -resize "$size!" "$work_dir/shrunk.png"
    largest_tile_difference "$2" "$work_dir/shrunk.png"
}

mixed_blocks() {
    convert "$1" -crop "$2" +repage \( +clone -filter Box -resize 50% -filter Point -resize 200% \) \
        -compose difference -composite -colorspace Gray -threshold 1% -filter Box -resize 50% \
        -threshold 0 -format '%[fx:round(mean*w*h)]\n' info:
}
