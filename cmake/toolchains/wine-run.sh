#!/usr/bin/env bash
# Runs a program of the Windows cross build under Wine; the emulator that CTest and the scripts
# put before it. The Wine prefix is WINEPREFIX where the caller gives one, else a private one of
# this user's cache, made on first use; MinGW's run-time libraries (the C++ library, the GCC
# support library, the threads) are found through WINEPATH, as a deployed program finds them
# beside itself. Wine's own diagnostics are off unless WINEDEBUG asks for them.
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
# Wine would copy a program's Start-menu entries into this machine's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvora/wine}
# Wine gives a Windows program none of the caller's variables whose names start with QT_, but
# passes WINEQT_NAME on as QT_NAME: the caller's QT_ variables (a test's QT_QPA_PLATFORM, say)
# reach the program that way.
for name in $(compgen -e); do
    [[ $name != QT_* ]] || export "WINE$name=${!name}"
done
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:$gcc_dir;Z:/usr/x86_64-w64-mingw32/lib${WINEPATH:+;$WINEPATH}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # No Mono or Gecko installers are offered in a prefix made without a display.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" wineboot --init >/dev/null 2>&1
    timeout 300 wineserver --wait ||
        echo "wine-run.sh: Wine's server did not end within 300 s of making $WINEPREFIX" >&2
fi
exec wine "$@"
