#!/usr/bin/env bash
# The Windows installer under Wine, silently as an administrator's script runs it: the programs,
# Qt beside them, the Start-menu entries of Kelvora and Bounzel, and kelvora-solve answering in a
# console; then the uninstaller removes them all. The portable zip, unpacked, runs as it is.
# Usage: installer.sh INSTALLER.exe PORTABLE.zip
set -euo pipefail
installer=$(realpath "$1")
zip=$(realpath "$2")
export WINDOWS_PROGRAMS=/nonexistent # the programs come from the installer
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../support/wait_lib.sh"

drive_c=$WINEPREFIX/drive_c
folder=$drive_c/Kelvora
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvora"

in_wine "$installer" /S '/D=C:\Kelvora'
for file in bin/kelvora.exe bin/kelvora-solve.exe bin/bounzel.exe bin/Qt6Core.dll bin/Qt6Gui.dll \
    bin/Qt6Widgets.dll bin/libstdc++-6.dll bin/plugins/platforms/qwindows.dll \
    bin/plugins/styles/qwindowsvistastyle.dll bin/translations/qtbase_ru.qm bin/qt.conf \
    Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer put no $file into C:\\Kelvora"
done
for entry in Kelvora Bounzel; do
    [ -f "$menu/$entry.lnk" ] || fail "no Start-menu entry $entry ($(ls "$menu" 2>&1))"
done
note "installed into C:\\Kelvora with Start-menu entries: $(cd "$menu" && ls | tr '\n' ' ')"

# kelvora-solve in a console. (A silent install leaves the PATH as it is: adding the folder to it
# is a choice of the installer's options page.)
first=$(in_wine cmd /c 'C:\Kelvora\bin\kelvora-solve' AB=3 BC=4 AC=5 | tr -d '\r' | head -n 1)
[ "$first" = "Дано:" ] || fail "kelvora-solve in a console printed '$first' first"
note "the installed kelvora-solve answers in a console: '$first'"

in_wine 'C:\Kelvora\Uninstall.exe' /S
gone() { [ ! -e "$folder/bin/kelvora.exe" ] && [ ! -e "$menu" ]; }
wait_until 60 gone || fail "after the uninstaller: $(ls "$folder" "$menu" 2>&1 | tr '\n' ' ')"
note "the uninstaller removed the programs and the Start-menu entries"

mkdir "$work_dir/portable"
(cd "$work_dir/portable" && unzip -q "$zip")
solve=$(find "$work_dir/portable" -name kelvora-solve.exe | head -n 1)
version=$(bounded_output 120 "$wine_run" "$solve" --version | tr -d '\r')
[[ "$version" == "kelvora-solve "* ]] || fail "the zip's kelvora-solve --version printed '$version'"
note "the portable zip runs: $version"
