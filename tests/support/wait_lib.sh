# Waiting with a deadline (sourced, not run), for the checks that wait for a window, a file or
# another program's answer.
#
#   wait_until SECONDS COMMAND...  runs the command (its output discarded) every tenth of a
#                                  second until it succeeds; returns 1 if it has not within the
#                                  time
#   wait_for SECONDS COMMAND...    the same for a command that prints what it looks for (a
#                                  window's id): prints what it printed the first time it
#                                  succeeded with some output; returns 1 if it has not within
#                                  the time
#
# The command runs in the check's own shell for wait_until (it may set variables the check reads
# next) and in a subshell for wait_for. Sourcing it again changes nothing.

[ -z "${wait_lib_sourced:-}" ] || return 0
wait_lib_sourced=1

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

wait_for() {
    local deadline=$((SECONDS + $1)) found
    shift
    until found=$("$@" 2>/dev/null) && [ -n "$found" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    printf '%s\n' "$found"
}
