# What every shell check needs (sourced, not run): failing with a message, notes, actions run
# when the check exits, and a private scratch folder removed then.
#
#   fail MESSAGE...     prints "FAIL: MESSAGE" and what the failure reports add, exits 1
#   note MESSAGE...     prints "-- MESSAGE"
#   on_failure COMMAND  adds a report that fail gives after its message (e.g. a screenshot)
#   at_exit COMMAND     adds an action for the check's exit, whatever its outcome
#   at_exit_late COMMAND  adds one that runs after all those of at_exit (e.g. ending a server
#                       that the programs ended by them talked to)
#   work_dir            the check's scratch folder, mode 0700, removed after every exit action
#
# COMMAND is one string, run with eval. Exit actions run in the reverse order of their adding
# (the last one added first, as a later part of the check may depend on an earlier one), each
# whatever the others do, and the late ones after them; so the order does not depend on the
# order in which libraries were sourced, where each adds only one of either. An EXIT trap set
# before this file was sourced becomes the first action added. A check adds its own actions with
# at_exit, never with trap ... EXIT, which would replace them all. Sourcing it again changes
# nothing. It turns on set -euo pipefail.

[ -z "${check_lib_sourced:-}" ] || return 0
check_lib_sourced=1
set -euo pipefail

check_failure_reports=()
check_exit_actions=()
check_late_exit_actions=()

fail() {
    echo "FAIL: $*" >&2
    # A report that fails itself must not report again, nor stop the others.
    if [ -z "${check_failing:-}" ]; then
        check_failing=1
        local report
        for report in "${check_failure_reports[@]}"; do
            eval "$report" || true
        done
    fi
    exit 1
}

note() { echo "-- $*"; }

on_failure() { check_failure_reports+=("$1"); }

at_exit() { check_exit_actions+=("$1"); }

at_exit_late() { check_late_exit_actions+=("$1"); }

check_exit() {
    local i
    for ((i = ${#check_exit_actions[@]} - 1; i >= 0; i--)); do
        eval "${check_exit_actions[i]}" || true
    done
    for ((i = ${#check_late_exit_actions[@]} - 1; i >= 0; i--)); do
        eval "${check_late_exit_actions[i]}" || true
    done
    rm -rf "$work_dir"
}

# keep_earlier_trap: an EXIT trap that the sourcing script set before becomes an exit action.
# trap -p prints it as the command "trap -- 'ACTION' EXIT", whose quoted words eval splits back.
keep_earlier_trap() {
    local earlier
    local -a words
    earlier=$(trap -p EXIT)
    [ -n "$earlier" ] || return 0
    eval "words=(${earlier#trap })"
    at_exit "${words[1]}"
}
keep_earlier_trap
work_dir=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$0" .sh).XXXXXX")
trap check_exit EXIT
