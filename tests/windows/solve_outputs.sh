#!/usr/bin/env bash
# kelvora-solve.exe under Wine against kelvora-solve of the Linux build, both in a Russian locale
# (decimal comma): for each command line, standard output, standard error and the exit status
# must be the same bytes, and so must every file the command writes (RTF reports, CSV batches).
# Only the help is compared apart from two things: the command's name in its usage line, a path
# on either system, and the Windows spelling -? of the help option, with the spaces it shifts.
# Usage: solve_outputs.sh LINUX_KELVORA_SOLVE WINDOWS_PROGRAMS_FOLDER
set -euo pipefail
linux=$(realpath "$1")
export WINDOWS_PROGRAMS=$(realpath "$2")
source "$(dirname "$0")/wine_lib.sh"

cd "$wine_work"
printf 'AB,BC,AC,Alpha,Method\n3,4,5,,\n7.5,,10,60,\n1,1,5,,\n3,x,5,,\n' >triangles.csv
printf 'AX,AY,BX,BY,CX,CY\n0,0,4.5,0,0,3\n1e4000,0,0,0,0,1\n' >points.csv

# Each case: the arguments (split by the shell as a typed line), then the files it writes; no
# other file may appear on either side.
cases=(
    "AB=3 BC=4 AC=5|"
    "--radians AB=7,5 AC=10 Alpha=1,0471975511965976|"
    "--list AB=4 AC=3 Alpha=90 A=0;0 B=4;0 C=0;3|"
    "--method 3 --rtf report.rtf A=0;0 B=4,5;0 C=0;3|report.rtf"
    "--rtf report.rtf AB=1 BC=1 AC=5|"
    "--csv triangles.csv solved.csv|solved.csv"
    "--csv points.csv solved.csv|solved.csv"
    "AB=3 BC=x AC=5|"
    "Alpha=200 Beta=10 AB=1|"
    "--method 2 AB=3|"
    "--bogus|"
    "--version|"
    "--help|"
)
# run SIDE ARGUMENTS...: runs one side in its own folder; leaves out, err and status there.
run() {
    local side=$1
    shift
    rm -rf "$side" && mkdir "$side" && cp triangles.csv points.csv "$side/"
    set +e
    if [ "$side" = linux ]; then
        (cd linux && env -u DISPLAY timeout 60 "$linux" "$@" >out 2>err)
    else
        (cd windows && windows kelvora-solve "$@" >out 2>err)
    fi
    echo $? >"$side/status"
    set -e
    # The help's usage line names the command as it was started: here a path of either system.
    # On Windows Qt's help option is also -?, the Windows way, which widens the options' column.
    if [ "$1" = --help ]; then
        sed -i -e '1s/^\(Использование: \)[^ ]*/\1kelvora-solve/' -e 's/-?, //' "$side/out"
        tr -s ' ' <"$side/out" >"$side/squeezed" && mv "$side/squeezed" "$side/out"
    fi
}
compared=0
for entry in "${cases[@]}"; do
    IFS='|' read -r arguments files <<<"$entry"
    # shellcheck disable=SC2086 # split as a shell splits a typed line
    run linux $arguments
    # shellcheck disable=SC2086
    run windows $arguments
    [ "$(ls linux)" = "$(ls windows)" ] ||
        fail "'$arguments': Linux wrote $(ls linux | xargs), Windows $(ls windows | xargs)"
    for file in status out err $files; do
        [ -f "linux/$file" ] || fail "'$arguments': the Linux build wrote no $file"
        cmp -s "linux/$file" "windows/$file" || {
            diff <(od -c "linux/$file") <(od -c "windows/$file") | head -n 20 >&2
            fail "'$arguments': $file differs between Linux and Windows (above, od -c of each)"
        }
        compared=$((compared + $(wc -c <"linux/$file")))
    done
    note "'$arguments': status $(cat linux/status), same bytes${files:+ and the same $files}"
done
note "$compared bytes compared in ${#cases[@]} command lines"
