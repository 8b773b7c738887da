#!/usr/bin/env bash
# Checks what a desktop and a package manager need of an installed build, installed either by
# `cmake --install` into a fresh prefix or as the Debian package that CPack makes, unpacked into
# a throwaway root:
#  - the three programs are in bin under lower-case commands; every program there answers
#    --version with its name as people see it and the project's version, without a display,
#    and has a manual page under the command's name; the command-line solver solves without a
#    display;
#  - every launcher entry validates, is named by its application ID, starts an installed
#    program, gives the window class that program's name (which Qt takes from the application
#    name that --version prints) and names an icon that is installed under that ID and renders;
#  - every entry has AppStream metainfo of that ID that validates without warnings and
#    describes that program and version.
# The package must besides pass lintian without errors or warnings (its hints are printed),
# carry the same version in its changelog, and hold exactly the files the checks account for.
# Usage: install_check.sh cmake|deb BUILD_DIR VERSION [EMULATOR...]
# A cross build names the emulator that runs its programs (qemu-user).
set -euo pipefail
source "$(dirname "$0")/../support/run_lib.sh"
mode=$1
build_dir=$(realpath "$2")
version=$3
emulator=("${@:4}")

case "$mode" in
cmake)
    prefix="$work_dir/prefix"
    bounded_output 60 cmake --install "$build_dir" --prefix "$prefix" >/dev/null
    ;;
deb)
    bounded_output 100 cpack --config "$build_dir/CPackConfig.cmake" -B "$work_dir/package" >/dev/null
    deb=$(ls "$work_dir"/package/*.deb)
    note "package $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
    # lintian's tags: E errors, W warnings, I and P hints. Errors fail the check; an exit status
    # above 1 means lintian itself failed, and checked nothing.
    lintian_status=0
    lintian --pedantic --info "$deb" >"$work_dir/lintian.log" 2>&1 || lintian_status=$?
    [ "$lintian_status" -le 1 ] || {
        cat "$work_dir/lintian.log" >&2
        fail "lintian failed with status $lintian_status"
    }
    grep -E '^[EWIP]: ' "$work_dir/lintian.log" | sed 's/^/   lintian /' || true
    ! grep -qE '^[EW]: ' "$work_dir/lintian.log" || fail "lintian reports errors or warnings"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
        fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package has no maintainer"
    dpkg-deb -x "$deb" "$work_dir/root"
    prefix="$work_dir/root/usr"
    changelog_version=$(zcat "$prefix/share/doc/kelvora/changelog.gz" |
        dpkg-parsechangelog -l - -S Version)
    [ "$changelog_version" = "$version" ] ||
        fail "the changelog's latest version is $changelog_version, not $version"
    [ -s "$prefix/share/doc/kelvora/copyright" ] || fail "no copyright file"
    ;;
*) fail "unknown mode $mode" ;;
esac

# Files the checks below have looked at, to compare with the package's file list.
accounted=("$prefix/share/doc/kelvora/changelog.gz" "$prefix/share/doc/kelvora/copyright")

# A program is run with no display at all (--version must not need one) and must end within 20 s.
installed() { bounded_output 20 "${no_display[@]}" "${emulator[@]}" "$@"; }

# Each command and the name it shows: in --version, and as the X11 window class its launcher
# entry names.
declare -A shown_name=([kelvora]=Kelvora [kelvora-solve]=kelvora-solve [bounzel]=Bounzel)

programs=()
for executable in "$prefix"/bin/*; do
    program=$(basename "$executable")
    programs+=("$program")
    [ -x "$executable" ] || fail "bin/$program is not executable"
    [ -n "${shown_name[$program]:-}" ] || fail "bin/$program is not one of the programs"
    answer=$(installed "$executable" --version)
    [ "$answer" = "${shown_name[$program]} $version" ] || fail "$program --version says '$answer'"
    page="$prefix/share/man/man1/$program.1.gz"
    [ -s "$page" ] || fail "no manual page for $program"
    warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page of $program has warnings:"$'\n'"$warnings"
    # man -k and whatis find the page by the command in its NAME section.
    name_line=$(zcat "$page" | awk 'previous == ".SH NAME" { print } { previous = $0 }')
    [[ "$name_line" == "$program \\- "* ]] ||
        fail "the manual page of $program names '$name_line'"
    accounted+=("$executable" "$page")
done
for program in "${!shown_name[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
[ ${#programs[@]} -eq 3 ] || fail "installed programs: ${programs[*]}"
# The installed command-line solver runs on its own, without a display.
solved=$(LC_ALL=C.UTF-8 installed "$prefix/bin/kelvora-solve" AB=3 BC=4 AC=5)
grep -q $'^\tПлощадь треугольника = 6.00$' <<<"$solved" ||
    fail "the installed kelvora-solve prints no area:"$'\n'"$solved"

# in_russian KEY FILE: the entry has KEY[ru] with Cyrillic letters in its value.
in_russian() {
    perl -CSD -ne 'BEGIN { $key = shift @ARGV; $found = 0 }
        $found = 1 if /^\Q$key\E\[ru\]=.*\p{Cyrillic}/;
        END { exit !$found }' "$1" "$2"
}

# xml_values FILE XPATH: the text of the matching elements, one a line.
xml_values() {
    xmllint --xpath "$2" "$1" 2>/dev/null | sed 's/<[^>]*>/\n/g' | sed '/^$/d' || true
}

entries=0
for file in "$prefix"/share/applications/*.desktop; do
    id=$(basename "$file" .desktop)
    entries=$((entries + 1))
    # desktop-file-validate prints errors, warnings and hints; any of them fails the check.
    report=$(desktop-file-validate "$file" 2>&1) || true
    [ -z "$report" ] || fail "$id.desktop does not validate:"$'\n'"$report"
    [[ "$id" =~ ^[a-z][a-z0-9]*(\.[a-z][a-z0-9]*)+\.[A-Za-z][A-Za-z0-9]*$ ]] ||
        fail "$id is not a reverse-DNS application ID"

    value() { sed -n "s/^$1=//p" "$file"; }
    program=$(value Exec)
    [ "$program" = "$(basename "$(value TryExec)")" ] || fail "$id: Exec and TryExec differ"
    [ -x "$prefix/bin/$program" ] || fail "$id: Exec '$program' is not installed"
    # Qt names the X11 window class after the application name, which the panel matches to
    # the entry.
    [ "$(value StartupWMClass)" = "${shown_name[$program]}" ] ||
        fail "$id: StartupWMClass is not ${shown_name[$program]}"
    for key in Name Comment; do
        in_russian "$key" "$file" || fail "$id: no $key[ru] in Cyrillic"
    done

    [ "$(value Icon)" = "$id" ] || fail "$id: its icon is named $(value Icon)"
    icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
    [ -s "$icon" ] || fail "$id: icon $id.svg is not installed"
    # The icon must be a picture an SVG renderer can draw, not just a file of that name.
    size=$(convert "$icon" -format '%wx%h' info: 2>&1) || fail "$id: $icon does not render"

    metainfo="$prefix/share/metainfo/$id.metainfo.xml"
    [ -s "$metainfo" ] || fail "$id: no metainfo"
    # appstreamcli reports E errors, W warnings, I infos and P pedantic hints.
    report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
        fail "$id: metainfo does not validate:"$'\n'"$report"
    ! grep -qE '^ *[EW]: ' <<<"$report" || fail "$id: metainfo has warnings:"$'\n'"$report"
    [ "$(xml_values "$metainfo" '/component/id')" = "$id" ] || fail "$id: metainfo has another id"
    [ "$(xml_values "$metainfo" '/component/launchable')" = "$id.desktop" ] ||
        fail "$id: metainfo launches another entry"
    [ "$(xml_values "$metainfo" '/component/provides/binary')" = "$program" ] ||
        fail "$id: metainfo provides another program"
    xml_values "$metainfo" '/component/releases/release/@version' | grep -q "\"$version\"" ||
        fail "$id: metainfo has no release $version"
    xml_values "$metainfo" '/component/summary[@xml:lang="ru"]' | grep -qP '\p{Cyrillic}' ||
        fail "$id: metainfo has no Russian summary"
    accounted+=("$file" "$icon" "$metainfo")
    note "$id: entry and metainfo valid, starts $program, icon renders at $size"
done
[ "$entries" -ge 2 ] || fail "only $entries launcher entries installed"

if [ "$mode" = deb ]; then
    # The package holds the files above and nothing else.
    stray=$(comm -13 <(printf '%s\n' "${accounted[@]#"$work_dir/root"}" | sort) \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort))
    [ -z "$stray" ] || fail "the package holds files nothing checks:"$'\n'"$stray"
    note "package holds ${#accounted[@]} files, all checked"
fi
