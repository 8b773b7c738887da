#!/usr/bin/env bash
# kelvora-solve built for arm64, run under its emulator, against the native x86-64 build, both in
# a Russian locale (decimal comma). For each command line, standard output, standard error, the
# exit status and every file written must be the same bytes, apart from the usage line's command
# path in the help and the differences that binary128 (arm64's long double) is known to make,
# which are stated here case by case and must be found as stated:
#  - digits FILE: the CSV batch writes the shortest text of each number, longer on binary128
#    where it keeps more of the value (tests/arm64/csv_digits.py checks each number);
#  - solved-x87 / solved-binary128: a triangle degenerate only up to rounding, which only that
#    format solves; the other exits 1 with the engine's one-line message, and prints nothing else.
# Usage: solve_outputs.sh NATIVE_KELVORA_SOLVE ARM64_KELVORA_SOLVE EMULATOR...
set -euo pipefail
native=$(realpath "$1")
arm64=$(realpath "$2")
emulator=("${@:3}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/solve_cases.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/arm64-solve.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
note() { echo "-- $*"; }

# The shared cases, each with the difference expected (none unless named), then the two
# degenerate triangles of the engine's fingerprint: angles that leave a third angle of 2^-62 on
# x87 and exactly 0 on binary128, and collinear points whose Heron product rounds below 0 on x87
# and above it on binary128.
declare -A expected=(
    ["--csv triangles.csv solved.csv"]="digits solved.csv"
    ["--csv points.csv solved.csv"]="digits solved.csv"
    ["Alpha=127,5 Beta=52,5 AB=7,5"]="solved-x87"
    ["A=2;-1 B=-1,75;-1,75 C=-0,5;-1,5"]="solved-binary128"
)
cases=("${solve_cases[@]}" "Alpha=127,5 Beta=52,5 AB=7,5|" "A=2;-1 B=-1,75;-1,75 C=-0,5;-1,5|")

cd "$work"
write_solve_inputs
export LC_ALL=ru_RU.UTF-8
# run SIDE ARGUMENTS...: runs one side in its own folder; leaves out, err and status there.
run() {
    local side=$1
    shift
    local command=("$native")
    [ "$side" = x87 ] || command=("${emulator[@]}" "$arm64")
    rm -rf "$side" && mkdir "$side" && cp triangles.csv points.csv "$side/"
    set +e
    (cd "$side" && env -u DISPLAY timeout 60 "${command[@]}" "$@" >out 2>err)
    echo $? >"$side/status"
    set -e
    [ "$1" != --help ] || same_usage_name "$side/out"
}
# solved_only_by SIDE OTHER ARGUMENTS: SIDE solves, OTHER fails with one line and nothing else.
solved_only_by() {
    [ "$(cat "$1/status")" = 0 ] || fail "'$3': $1 does not solve it: $(cat "$1/err")"
    [ "$(cat "$2/status")" = 1 ] || fail "'$3': $2 exits with $(cat "$2/status"), not 1"
    [ ! -s "$2/out" ] && [ "$(wc -l <"$2/err")" -le 1 ] && [ -s "$2/err" ] ||
        fail "'$3': $2 prints more than the engine's message"
    note "'$3': solved on $1 only; $2 says: $(cat "$2/err")"
}
compared=0
for entry in "${cases[@]}"; do
    IFS='|' read -r arguments files <<<"$entry"
    # shellcheck disable=SC2086 # split as a shell splits a typed line
    run x87 $arguments
    # shellcheck disable=SC2086
    run binary128 $arguments
    [ "$(ls x87)" = "$(ls binary128)" ] ||
        fail "'$arguments': x86-64 wrote $(ls x87 | xargs), arm64 $(ls binary128 | xargs)"
    read -r difference digits_file <<<"${expected[$arguments]:-}"
    case "$difference" in
    solved-x87) solved_only_by x87 binary128 "$arguments" && continue ;;
    solved-binary128) solved_only_by binary128 x87 "$arguments" && continue ;;
    esac
    for file in status out err $files; do
        [ -f "x87/$file" ] || fail "'$arguments': the x86-64 build wrote no $file"
        if [ "$difference" = digits ] && [ "$file" = "$digits_file" ]; then
            result=$("$here/csv_digits.py" "x87/$file" "binary128/$file") ||
                fail "'$arguments': $file differs otherwise than in digits"
            note "'$arguments': $file: $result"
            continue
        fi
        cmp -s "x87/$file" "binary128/$file" || {
            diff <(od -c "x87/$file") <(od -c "binary128/$file") | head -n 20 >&2
            fail "'$arguments': $file differs between x86-64 and arm64 (above, od -c of each)"
        }
        compared=$((compared + $(wc -c <"x87/$file")))
    done
    if [ "$difference" = digits ]; then
        note "'$arguments': status $(cat x87/status), same bytes but $digits_file's digits"
    else
        note "'$arguments': status $(cat x87/status), same bytes${files:+ and the same $files}"
    fi
done
note "$compared bytes identical in ${#cases[@]} command lines"
