#!/usr/bin/env bash
# Installs a build into a fresh temporary prefix and checks what a desktop needs of it: both
# programs and the command-line solver, a valid launcher entry for each program, and the icons those entries name, as scalable SVG
# in the hicolor theme.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build_dir=$1

prefix=$(mktemp -d "${TMPDIR:-/tmp}/install-check.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    rm -f "$prefix.log"
    fail "cmake --install failed"
}
rm -f "$prefix.log"

for program in Kelvora kelvora-solve Bounzel; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
# The installed command-line solver runs on its own, without a display.
solved=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
    "$prefix/bin/kelvora-solve" AB=3 BC=4 AC=5) || fail "the installed kelvora-solve fails"
grep -q $'^\tПлощадь треугольника = 6.00$' <<<"$solved" ||
    fail "the installed kelvora-solve prints no area:"$'\n'"$solved"

# in_russian KEY FILE: the entry has KEY[ru] with Cyrillic letters in its value.
in_russian() {
    perl -CSD -ne 'BEGIN { $key = shift @ARGV; $found = 0 }
        $found = 1 if /^\Q$key\E\[ru\]=.*\p{Cyrillic}/;
        END { exit !$found }' "$1" "$2"
}

applications="$prefix/share/applications"
icons="$prefix/share/icons/hicolor/scalable/apps"
for entry in kelvora bounzel; do
    file="$applications/$entry.desktop"
    [ -f "$file" ] || fail "$entry.desktop is not installed"
    # desktop-file-validate prints errors, warnings and hints; any of them fails the check.
    report=$(desktop-file-validate "$file" 2>&1) || true
    [ -z "$report" ] || fail "$entry.desktop does not validate:"$'\n'"$report"

    value() { sed -n "s/^$1=//p" "$file"; }
    [ "$(value Exec)" = "$(basename "$(value TryExec)")" ] || fail "$entry: Exec and TryExec differ"
    [ -x "$prefix/bin/$(value Exec)" ] || fail "$entry: Exec '$(value Exec)' is not installed"
    for key in Name Comment; do
        in_russian "$key" "$file" || fail "$entry: no $key[ru] in Cyrillic"
    done

    icon="$icons/$(value Icon).svg"
    [ -s "$icon" ] || fail "$entry: icon $(value Icon) is not in $icons"
    # The icon must be a picture an SVG renderer can draw, not just a file of that name.
    size=$(convert "$icon" -format '%wx%h' info: 2>&1) || fail "$entry: $icon does not render"
    echo "-- $entry.desktop valid; icon $(basename "$icon") renders at $size"
done
