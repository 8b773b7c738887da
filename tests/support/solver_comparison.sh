# Compares two builds of kelvora-solve (sourced, not run): another build's against the native one
# (tests/arm64/solve_outputs.sh, tests/windows/solve_outputs.sh), or two native builds
# (tests/support/compare_solvers.sh). Both run the same command lines (tests/support/
# solve_cases.sh) in a Russian locale (decimal comma), each in a folder of its own that holds the
# same input files. For each command line the exit status, standard output, standard error and
# every file in the folder afterwards must be the same bytes, and no file may appear on one side
# only, apart from the differences the caller states for that command line. The help is compared
# after one edit on both sides: its usage line names the command as it was started, a path that
# differs between the builds.
#
#   solver_side NAME SECONDS COMMAND...   the first call gives side A, the second side B: the
#                                         command that starts that side's kelvora-solve (the
#                                         program and whatever runs it) and the time one run may
#                                         take; NAME names the side's folder and in messages
#   expect_difference ARGUMENTS CHECK...  where the command line is ARGUMENTS (as written in its
#                                         case), the two sides may differ as CHECK (a function of
#                                         the caller with its arguments) judges
#   compare_solvers CASE...               runs and compares the cases, in the form of
#                                         solve_cases.sh, in the scratch folder; fails at the
#                                         first difference that is not as stated
#
# A CHECK is called after both sides have run and the help's edit, in the folder that holds the
# two sides' folders, with case_arguments set to the command line. It checks that the outputs
# differ as it expects (a difference that is no longer there fails too), may edit them, and calls
# `judged FILE...` for the files it has judged itself (status, out, err or a written file), which
# are then not compared byte for byte; every other file is. A difference stated for a command
# line that is not among the cases fails the check. Sourcing it again changes nothing.

[ -z "${solver_comparison_sourced:-}" ] || return 0
solver_comparison_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/run_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/solve_cases.sh"

solver_names=()
declare -A solver_seconds=() solver_commands=() solver_differences=()

solver_side() {
    [ ${#solver_names[@]} -lt 2 ] || fail "solver_side: two sides are given already"
    solver_names+=("$1")
    solver_seconds[$1]=$2
    solver_commands[$1]=$(printf '%q ' "${@:3}")
}

expect_difference() { solver_differences[$1]=$(printf '%q ' "${@:2}"); }

judged() { judged_files+=("$@"); }

# run_solver SIDE ARGUMENTS...: runs one side in its own folder, made anew with the input files;
# leaves out, err and status there.
run_solver() {
    local side=$1 status=0
    shift
    local -a command
    eval "command=(${solver_commands[$side]})"
    rm -rf "$side" && mkdir "$side" && cp inputs/* "$side/"
    pushd "$side" >/dev/null || fail "cannot enter $side"
    bounded_run "${solver_seconds[$side]}" out err "${command[@]}" "$@" || status=$?
    popd >/dev/null || fail "cannot leave $side"
    echo "$status" >"$side/status"
    [ "${1:-}" != --help ] || same_usage_name "$side/out"
}

compare_solvers() {
    [ ${#solver_names[@]} -eq 2 ] || fail "compare_solvers: give two sides with solver_side first"
    local a=${solver_names[0]} b=${solver_names[1]}
    local entry arguments files file path compared=0 judged_text
    local -A listed=()
    for entry in "$@"; do
        listed[${entry%%|*}]=1
    done
    for arguments in "${!solver_differences[@]}"; do
        [ -n "${listed[$arguments]:-}" ] ||
            fail "a difference is stated for '$arguments', which is not among the command lines"
    done
    export LC_ALL=ru_RU.UTF-8
    mkdir -p "$work_dir/solvers/inputs"
    cd "$work_dir/solvers" || fail "cannot enter $work_dir/solvers"
    (cd inputs && write_solve_inputs)
    for entry in "$@"; do
        IFS='|' read -r arguments files <<<"$entry"
        # shellcheck disable=SC2086 # split as a shell splits a typed line
        run_solver "$a" $arguments
        # shellcheck disable=SC2086
        run_solver "$b" $arguments
        [ "$(ls "$a")" = "$(ls "$b")" ] ||
            fail "'$arguments': $a wrote $(ls "$a" | xargs), $b $(ls "$b" | xargs)"
        for file in status out err $files; do
            [ -f "$a/$file" ] || fail "'$arguments': $a wrote no $file"
        done
        judged_files=()
        if [ -n "${solver_differences[$arguments]:-}" ]; then
            case_arguments=$arguments
            eval "${solver_differences[$arguments]}"
        fi
        for path in "$a"/*; do
            file=${path##*/}
            [[ " ${judged_files[*]} " != *" $file "* ]] || continue
            cmp -s "$a/$file" "$b/$file" || {
                diff <(od -c "$a/$file") <(od -c "$b/$file") | head -n 20 >&2 || true
                fail "'$arguments': $file differs between $a and $b (above, od -c of each)"
            }
            compared=$((compared + $(wc -c <"$a/$file")))
        done
        # Where the check judged the status too, its own note says what the two did.
        judged_text=${judged_files[*]}
        if [ -z "$judged_text" ]; then
            note "'$arguments': status $(cat "$a/status"), same bytes${files:+ and the same $files}"
        elif [[ " $judged_text " != *" status "* ]]; then
            note "'$arguments': status $(cat "$a/status"), same bytes but $judged_text (above)"
        fi
    done
    note "$compared bytes identical in $# command lines"
}
