# Shared by the checks of the Windows build under Wine (sourced, not run): the installed
# programs, a private Wine prefix in a Russian locale, and bounded runs.
#
# WINDOWS_PROGRAMS names the folder the Windows build was installed into (the programs in its bin
# folder, with Qt's and MinGW's libraries beside them). WINEPREFIX, where the caller gives one,
# is used as it is; otherwise a prefix of this check's own is made, and removed with it.

set -euo pipefail
: "${WINDOWS_PROGRAMS:?the folder of the installed Windows programs}"
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../cmake/toolchains" && pwd)/wine-run.sh
wine_work=$(mktemp -d "${TMPDIR:-/tmp}/wine-check.XXXXXX")
if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX=$wine_work/prefix
fi
# A Russian user: Wine takes the user's locale (decimal comma, code page 1251) from LANG.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

wine_cleanup() {
    # Wine's server and whatever the programs left, then the files.
    wineserver -k 2>/dev/null || true
    rm -rf "$wine_work"
}
# Sourced after xvfb_lib.sh, its failure report and its clean-up (the programs before the X
# server) are kept, and Wine's follows it.
if declare -F cleanup >/dev/null; then
    trap 'cleanup; wine_cleanup' EXIT
else
    trap wine_cleanup EXIT
    fail() {
        echo "FAIL: $*" >&2
        exit 1
    }
    note() { echo "-- $*"; }
fi

# wine_path FILE: the file's name as the Windows programs under Wine see it (Z: is the root).
wine_path() { echo "Z:${1//\//\\}"; }

# windows PROGRAM ARGUMENTS...: runs an installed Windows program under Wine, bounded
# (120 s: the first run in a new prefix makes it), in the current folder.
windows() {
    local program=$1
    shift
    timeout --kill-after=5 120 "$wine_run" "$WINDOWS_PROGRAMS/bin/$program.exe" "$@"
}
