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
source "$(dirname "$0")/../support/solve_cases.sh"

cd "$wine_work"
write_solve_inputs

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
    # On Windows Qt's help option is also -?, the Windows way, which widens the options' column.
    if [ "$1" = --help ]; then
        same_usage_name "$side/out"
        sed -i 's/-?, //' "$side/out"
        tr -s ' ' <"$side/out" >"$side/squeezed" && mv "$side/squeezed" "$side/out"
    fi
}
compared=0
for entry in "${solve_cases[@]}"; do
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
note "$compared bytes compared in ${#solve_cases[@]} command lines"
