#!/usr/bin/env bash
# kelvora-solve built for arm64, run under its emulator, against the native x86-64 build, both in
# a Russian locale (decimal comma), on the shared command lines and the two triangles degenerate
# only up to rounding (tests/support/solver_comparison.sh): standard output, standard error, the
# exit status and every file written must be the same bytes, apart from the usage line's command
# path in the help and the differences that binary128 (arm64's long double) is known to make,
# which are stated here case by case and must be found as stated.
# Usage: solve_outputs.sh NATIVE_KELVORA_SOLVE ARM64_KELVORA_SOLVE EMULATOR...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/solver_comparison.sh"
solver_side x86-64 60 env -u DISPLAY "$(realpath "$1")"
solver_side arm64 60 env -u DISPLAY "${@:3}" "$(realpath "$2")"

# digits FILE: the CSV batch writes the shortest text of each number, longer on binary128 where
# it keeps more of the value; csv_digits.py checks each number.
digits() {
    local result
    result=$("$here/csv_digits.py" "x86-64/$1" "arm64/$1") ||
        fail "'$case_arguments': $1 differs otherwise than in digits"
    note "'$case_arguments': $1: $result"
    judged "$1"
}

# solved_only_on SIDE: a triangle degenerate only up to rounding, which only that side's format
# solves; the other side exits 1 with the engine's one-line message, and prints nothing else.
solved_only_on() {
    local solver=$1 other=arm64
    [ "$solver" = x86-64 ] || other=x86-64
    [ "$(cat "$solver/status")" = 0 ] ||
        fail "'$case_arguments': $solver does not solve it: $(cat "$solver/err")"
    [ "$(cat "$other/status")" = 1 ] ||
        fail "'$case_arguments': $other exits with $(cat "$other/status"), not 1"
    [ ! -s "$other/out" ] && [ "$(wc -l <"$other/err")" -le 1 ] && [ -s "$other/err" ] ||
        fail "'$case_arguments': $other prints more than the engine's message"
    note "'$case_arguments': solved on $solver only; $other says: $(cat "$other/err")"
    judged status out err
}

expect_difference "--csv triangles.csv solved.csv" digits solved.csv
expect_difference "--csv points.csv solved.csv" digits solved.csv
# The third angle is 2^-62 on x87, exactly 0 on binary128.
expect_difference "Alpha=127,5 Beta=52,5 AB=7,5" solved_only_on x86-64
# Heron's product of the collinear points rounds below 0 on x87, above it on binary128.
expect_difference "A=2;-1 B=-1,75;-1,75 C=-0,5;-1,5" solved_only_on arm64
compare_solvers "${solve_cases[@]}" "${degenerate_solve_cases[@]}"
