#!/usr/bin/env bash
# kelvora-solve.exe under Wine against kelvora-solve of the Linux build, both in a Russian locale
# (decimal comma), on the shared command lines (tests/support/solver_comparison.sh): for each,
# standard output, standard error and the exit status must be the same bytes, and so must every
# file the command writes (RTF reports, CSV batches). Only the help is compared apart from two
# things: the command's name in its usage line, a path on either system, and the Windows
# spelling -? of the help option, with the spaces it shifts.
# Usage: solve_outputs.sh LINUX_KELVORA_SOLVE WINDOWS_PROGRAMS_FOLDER
set -euo pipefail
linux=$(realpath "$1")
export WINDOWS_PROGRAMS=$(realpath "$2")
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../support/solver_comparison.sh"
solver_side Linux 60 env -u DISPLAY "$linux"
# 120 s: the first run in a new prefix makes it.
solver_side Windows 120 "$wine_run" "$WINDOWS_PROGRAMS/bin/kelvora-solve.exe"

# help_option_spelt_for_windows: on Windows Qt's help option is also -?, the Windows way, which
# widens the options' column. It is taken out of the Windows help, and runs of spaces are
# squeezed in both.
help_option_spelt_for_windows() {
    local side
    grep -qF -- '-?, ' Windows/out || fail "'$case_arguments': the Windows help has no -? any more"
    sed -i 's/-?, //' Windows/out
    for side in Linux Windows; do
        tr -s ' ' <"$side/out" >"$side/squeezed" && mv "$side/squeezed" "$side/out"
    done
}

expect_difference "--help" help_option_spelt_for_windows
compare_solvers "${solve_cases[@]}"
