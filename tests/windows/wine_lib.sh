# Shared by the checks of the Windows build under Wine (sourced, not run): the installed
# programs and a private Wine prefix in a Russian locale. It builds on tests/support/check_lib.sh
# (fail, note, the scratch folder work_dir) and run_lib.sh (bounded_output).
#
# WINDOWS_PROGRAMS names the folder the Windows build was installed into (the programs in its bin
# folder, with Qt's and MinGW's libraries beside them). WINEPREFIX, where the caller gives one,
# is used as it is; otherwise a prefix of this check's own is made in its scratch folder, and
# removed with it. When the check exits, after everything else but the removal of the scratch
# folder, Wine's server is ended with whatever the programs left.
# Its waits are bounded by WINE_TIMEOUT seconds (120 by default). Sourcing it again changes
# nothing.
#
#   in_wine COMMAND...  runs a Windows command under Wine (bounded, 180 s), prints its output, and
#                       returns when Wine's server is done with it (an installer's helpers too)
#   wine_path FILE      the file's name as the Windows programs under Wine see it (Z: is the root)
#   unix_path NAME      the name on this machine of a Windows file name under Wine (C:\...)

[ -z "${wine_lib_sourced:-}" ] || return 0
wine_lib_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/../support/check_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_lib.sh"
: "${WINDOWS_PROGRAMS:?the folder of the installed Windows programs}"
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../cmake/toolchains" && pwd)/wine-run.sh
if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX=$work_dir/prefix
fi
# Wine's first start in a fresh prefix, which makes the prefix, is slow: the checks wait for
# what the programs show for up to WINE_TIMEOUT seconds.
wine_timeout=${WINE_TIMEOUT:-120}
# A Russian user: Wine takes the user's locale (decimal comma, code page 1251) from LANG.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# After the programs the check started are stopped (xvfb_lib.sh's exit action, if sourced).
at_exit_late 'wineserver -k 2>/dev/null'

in_wine() {
    bounded_output 180 "$wine_run" "$@"
    wineserver --wait
}

wine_path() { echo "Z:${1//\//\\}"; }

unix_path() { in_wine winepath -u "$1" | tr -d '\r'; }
