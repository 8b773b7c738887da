#!/usr/bin/env bash
# Compares two builds of kelvora-solve on this machine, e.g. before and after a change that must
# leave its outputs as they were: on the shared command lines and the two triangles degenerate
# only up to rounding (tests/support/solver_comparison.sh), in a Russian locale, standard output,
# standard error, the exit status and every file written must be the same bytes (the help apart
# from the command's path in its usage line). A tool run by hand, not one of the tests.
# Usage: tests/support/compare_solvers.sh A_KELVORA_SOLVE B_KELVORA_SOLVE
set -euo pipefail
[ $# -eq 2 ] || {
    echo "usage: $0 A_KELVORA_SOLVE B_KELVORA_SOLVE" >&2
    exit 2
}
source "$(dirname "$0")/solver_comparison.sh"
solver_side A 60 env -u DISPLAY "$(realpath "$1")"
solver_side B 60 env -u DISPLAY "$(realpath "$2")"
compare_solvers "${solve_cases[@]}" "${degenerate_solve_cases[@]}"
