#!/usr/bin/env bash
# Runs the real Kelvora in a Russian locale under a window manager (openbox) in a private X
# server and reads the caption of every window it shows: the main window carries the program's
# title (also as the name it has when minimised) and the window class Kelvora that its launcher
# entry names, however the command is spelt, the About window, the message boxes and the
# save dialog carry exactly their own captions, the dialog's in Russian from Qt's translations.
# Usage: kelvora_captions.sh PATH/TO/kelvora
set -euo pipefail
source "$(dirname "$0")/kelvora_lib.sh"
kelvora=$1

# other_windows: the ids of the program's visible windows other than the main window.
other_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" || true
}
other_gone() { [ -z "$(other_windows)" ]; }

# window_with CAPTION: the id of another window of the program with exactly that caption.
window_with() {
    local id
    for id in $(other_windows); do
        [ "$(window_title "$id")" = "$1" ] && echo "$id" && return 0
    done
    return 1
}

# expect_window WHAT CAPTION: waits for another window with that caption and focuses it.
expect_window() {
    if ! wait_until "$REAL_TIMEOUT" window_with "$2"; then
        local id shown=""
        for id in $(other_windows); do shown+=" '$(window_title "$id")'"; done
        fail "no $1 captioned '$2' appeared; shown:${shown:- nothing}"
    fi
    xdotool windowfocus --sync "$(window_with "$2")" 2>/dev/null || true
    note "$1: '$2'"
}

# save_as NAME: Ctrl+S in the main window, then the name typed into the dialog.
save_as() {
    xdotool windowfocus --sync "$window"
    key ctrl+s
    expect_window "save dialog" "Сохранить как"
    xdotool type --delay 20 "$1"
    key Return
}

start_xvfb
start_openbox
start_program LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$kelvora"
window=$(wait_window Kelvora)
for property in _NET_WM_NAME _NET_WM_ICON_NAME; do
    value=$(xprop -id "$window" "$property" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
    [ "$value" = "$kelvora_caption" ] || fail "$property of the main window is '$value'"
done
note "main window: '$kelvora_caption', also when minimised"
class=$(window_class "$window")
[ "$class" = "$(basename "$kelvora") Kelvora" ] || fail "the main window's WM_CLASS is '$class'"
note "main window: WM_CLASS $class"

# Help > About from the keyboard: Alt takes the menu bar, Right goes to "Справка", Down opens it
# on its only shown entry.
xdotool windowfocus --sync "$window"
key alt Right Down Return
expect_window "About window" "О программе ..."
key Return # its OK button has the focus
wait_until "$REAL_TIMEOUT" other_gone || fail "the About window stayed open"

# A name in a folder that does not exist: the error box.
save_as "$work_dir/no such folder/report.rtf"
expect_window "error box" "Error"
key Return
wait_until "$REAL_TIMEOUT" other_gone || fail "the error box stayed open"

# An existing name: the overwrite question, answered Cancel.
echo "old" >"$work_dir/old.rtf"
save_as "$work_dir/old.rtf"
expect_window "overwrite question" "Confirm"
key Escape
wait_until "$REAL_TIMEOUT" other_gone || fail "the question stayed open"
[ "$(cat "$work_dir/old.rtf")" = "old" ] || fail "Cancel replaced the file"

# File > Exit.
xdotool windowfocus --sync "$window"
key alt Down Up Return
wait_program_exit
[ "$program_status" -eq 0 ] || fail "exit status $program_status"
note "closed from its menu, exit status 0"
