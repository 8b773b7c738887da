# Running programs from a check (sourced, not run): with a time limit stated by the caller, and
# without a display.
#
#   bounded_run SECONDS OUT ERR COMMAND...  runs the command with its standard output in the
#                                           file OUT and its standard error in ERR and returns
#                                           its exit status; if it has not ended within SECONDS
#                                           the check fails with what it printed until then
#   bounded_output SECONDS COMMAND...       runs the command and prints its standard output; the
#                                           check fails with the status and what it printed if
#                                           the command fails or has not ended within SECONDS
#   "${no_display[@]}" COMMAND...           runs the command with no X display, no Wayland
#                                           display and no Qt platform named, as from a terminal
#                                           on a machine without a desktop (a command prefix,
#                                           not a function, so that timeout can run it too)
#
# A time limit is kept by timeout, which runs the command in a process group of its own and, when
# the time is up, ends the group (SIGTERM, SIGKILL 5 s later): the command and whatever it
# started. Its status is then 124, or 137 where SIGKILL was needed; a command that is meant to
# run until it is stopped is run with timeout itself. bounded_output is meant for an assignment,
# answer=$(bounded_output 20 ...), whose failure ends the check through set -e (its FAIL line is
# on standard error). Sourcing it again changes nothing.

[ -z "${run_lib_sourced:-}" ] || return 0
run_lib_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/check_lib.sh"

bounded_run() {
    local seconds=$1 out=$2 err=$3 status=0
    shift 3
    timeout --kill-after=5 "$seconds" "$@" >"$out" 2>"$err" || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        fail "'$*' did not end within $seconds s and was stopped; it printed:"$'\n'"$(cat "$out" "$err")"
    fi
    return "$status"
}

bounded_output() {
    local seconds=$1 status=0
    shift
    local out err
    out=$(mktemp "$work_dir/output.XXXXXX")
    err=$(mktemp "$work_dir/errors.XXXXXX")
    bounded_run "$seconds" "$out" "$err" "$@" || status=$?
    [ "$status" -eq 0 ] ||
        fail "'$*' failed with status $status; it printed:"$'\n'"$(cat "$out" "$err")"
    cat "$out"
    rm -f "$out" "$err"
}

# Qt warns on standard error where XDG_RUNTIME_DIR is not set; the scratch folder (mode 0700)
# stands in for it.
readonly no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work_dir")
