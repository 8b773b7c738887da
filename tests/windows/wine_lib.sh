# Shared by the checks of the Windows build under Wine (sourced, not run): the installed
# programs and a private Wine prefix in a Russian locale. It builds on tests/support/check_lib.sh
# (fail, note, the scratch folder work_dir), run_lib.sh (bounded_run, bounded_output,
# no_display) and wait_lib.sh (wait_for), which it sources.
#
# WINDOWS_PROGRAMS names the folder the Windows build was installed into (the programs in its bin
# folder, with Qt's and MinGW's libraries beside them). WINEPREFIX, where the caller gives one,
# is used as it is; otherwise a prefix of this check's own is made in its scratch folder, and
# removed with it. When the check exits, after everything else but the removal of the scratch
# folder, Wine's server is ended with whatever the programs left.
#
#   wine_ready   makes the prefix if it is not made yet and waits until Wine's server has ended
#                with whatever it started for that, so that a check's clock for what a program
#                shows starts with a prefix that is made and a machine that Wine leaves idle
#   in_wine COMMAND...  runs a Windows command under Wine (bounded, 180 s), prints its output, and
#                       returns when Wine's server is done with it (an installer's helpers too)
#   wine_idle           waits until Wine's server has ended with all it started (bounded)
#   wine_path FILE      the file's name as the Windows programs under Wine see it (Z: is the root)
#   unix_path NAME      the name on this machine of a Windows file name under Wine (C:\...)
#   start_windows_program PROGRAM [ARGUMENT...]   start_program (tests/real/xvfb_lib.sh) for a
#                         Windows program under Wine, in the Russian session, on Qt's Windows
#                         platform (start_program names X11's, which Wine would pass on)
#   visible_named TITLE   the id of a visible window with exactly that caption (for wait_for)
#   wait_named TITLE      waits for one and prints its id
#   gone_named TITLE      no visible window has that caption (for wait_until)
#
# Its waits are bounded by WINE_TIMEOUT seconds (120 by default), and so are those of
# tests/real/xvfb_lib.sh where a check sources it too. Sourcing it again changes nothing.

[ -z "${wine_lib_sourced:-}" ] || return 0
wine_lib_sourced=1
source "$(dirname "${BASH_SOURCE[0]}")/../support/check_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/run_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_lib.sh"
: "${WINDOWS_PROGRAMS:?the folder of the installed Windows programs}"
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../cmake/toolchains" && pwd)/wine-run.sh
if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX=$work_dir/prefix
fi
# A program under Wine is slow to start and to end on a busy machine: the checks wait for what
# the programs show for up to WINE_TIMEOUT seconds, the waits of xvfb_lib.sh for the program's
# end included.
wine_timeout=${WINE_TIMEOUT:-120}
REAL_TIMEOUT=$wine_timeout
# A Russian user: Wine takes the user's locale (decimal comma, code page 1251) from LANG.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# The caller's own Qt settings (a scale, a style) would reach the Windows programs through Wine.
for name in $(compgen -e); do
    [[ $name != QT_* ]] || unset "$name"
done

# After the programs the check started are stopped (xvfb_lib.sh's exit action, if sourced).
at_exit_late 'wineserver -k 2>/dev/null'

in_wine() {
    bounded_output 180 "$wine_run" "$@"
    wine_idle
}

wine_idle() {
    local out=$work_dir/wine-idle.out err=$work_dir/wine-idle.err
    bounded_run "$wine_timeout" "$out" "$err" wineserver --wait ||
        fail "Wine's server did not end within $wine_timeout s: $(cat "$out" "$err")"
}

wine_path() { echo "Z:${1//\//\\}"; }

unix_path() { in_wine winepath -u "$1" | tr -d '\r'; }
start_windows_program() {
    start_program LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=windows "$wine_run" "$@"
}
visible_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
wait_named() { wait_for "$wine_timeout" visible_named "$1" || fail "no window '$1' appeared"; }
gone_named() { [ -z "$(visible_named "$1")" ]; }

# Making a prefix (wineboot, started by cmake/toolchains/wine-run.sh on a prefix's first use) takes
# much longer than a program's start in a made one, the longer the busier the machine. A command
# of Windows' own run to its end in the prefix shows the prefix made; the server's end shows that
# the services started for it are done. Without a display, as nothing is to be shown.
wine_ready() {
    local out=$work_dir/wine-ready.out err=$work_dir/wine-ready.err start=$SECONDS
    bounded_run "$wine_timeout" "$out" "$err" "${no_display[@]}" "$wine_run" cmd /c exit 0 ||
        fail "no Windows command ran in the prefix $WINEPREFIX: $(cat "$out" "$err")"
    wine_idle
    note "Wine prefix made and Wine's server ended ($((SECONDS - start)) s)"
}
