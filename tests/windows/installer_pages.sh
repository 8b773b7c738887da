#!/usr/bin/env bash
# The Windows installer under Wine in Xvfb, clicked through as a Russian user does it: every page
# of the installer and of its uninstaller is waited for until OCR (tesseract, Russian and
# English) reads that page's Russian words in its screenshot, and the check fails as soon as it
# reads a word of the English pages instead. On the way the options page is given the PATH of
# all users and the desktop icons, by clicks on their texts; the programs are then installed
# into the default folder, with their Start-menu entries, desktop icons and PATH entry, and the
# uninstaller takes all of it away again. The screenshots are kept (the folder is printed).
# Usage: installer_pages.sh INSTALLER.exe [SHOTS_FOLDER]
set -euo pipefail
installer=$(realpath "$1")
shots=$(realpath -m "${2:-$(dirname "$installer")/installer-pages}")
export WINDOWS_PROGRAMS=/nonexistent # the programs come from the installer
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../real/xvfb_lib.sh"
source "$(dirname "$0")/../support/run_lib.sh"
export OMP_THREAD_LIMIT=1 # tesseract on one core: it reads small pictures, often

installed='C:\Program Files\Kelvora' # the folder the installer offers
folder="$WINEPREFIX/drive_c/Program Files/Kelvora"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvora"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop"
environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
# Words of the stock English pages (NSIS's, CPack's options and the Debian copyright file that
# was the licence), none of which a Russian page shows.
english_words=(welcome license agreement next back cancel install options browse destination folder
    choose finish completed close uninstall upstream format contact desktop icon nullsoft setup)
english=$(IFS='|' && echo "${english_words[*]}")

# The pages in the order the user meets them: the screenshot's name, the words the page must
# show (from NSIS's Russian pages, the About text's terms and our options page), and what the
# user does there.
installer_pages=(
    "1-welcome|приветствует мастер установки|key Return"
    "2-licence|лицензионное соглашение распространяется бесплатно условиях|key Return"
    "3-options|параметры установки всех пользователей рабочем|choose_options"
    "4-folder|выбор папки установки|key Return"
    "5-start-menu|папка меню пуск ярлыков|key Return"
    "6-progress|установка завершена|key Return"
    "7-finish|завершение работы мастера установки|key Return"
)
uninstaller_pages=(
    "8-uninstall-confirm|удаление компьютера|key Return"
    "9-uninstall-progress|удаление завершено|key Return"
)

# wizard: the id of the installer's (or the uninstaller's) window, whose caption names Kelvora.
wizard() { xdotool search --onlyvisible --name 'Kelvora' 2>/dev/null | head -n 1; }
no_wizard() { [ -z "$(wizard)" ]; }

# read_page: screenshots the wizard's window into page.png (twice the size, for OCR) and reads
# its text into page.txt, and its words with their places into page.tsv.
read_page() {
    local x y w h
    read -r x y w h < <(window_geometry "$window")
    screenshot "$work_dir/screen.png"
    convert "$work_dir/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -resize 200% \
        "$work_dir/page.png"
    tesseract "$work_dir/page.png" "$work_dir/page" -l rus+eng txt tsv >/dev/null 2>&1
}

# english_on_page: prints the words of the English pages that the page shows, leaving aside the
# paths (words with a slash or backslash, as C:\users\Public\Desktop on the progress page).
english_on_page() {
    tr -s ' \t' '\n' <"$work_dir/page.txt" | grep -v '[\\/]' | grep -i -w -o -E "$english"
}

# page_settled WORDS: reads the page; succeeds once it shows every word, or any English word.
page_settled() {
    local word
    read_page
    ! english_on_page >/dev/null || return 0
    for word in $1; do
        grep -q -i -F "$word" "$work_dir/page.txt" || return 1
    done
}

# click_word WORD: clicks the middle of the first word on the page that OCR reads as WORD.
click_word() {
    local x y place
    read -r x y _ _ < <(window_geometry "$window")
    place=$(awk -F'\t' -v word="$1" 'NR > 1 && $12 == word {
        printf "%d %d\n", ($7 + $9 / 2) / 2, ($8 + $10 / 2) / 2; exit }' "$work_dir/page.tsv")
    [ -n "$place" ] || fail "no '$1' on the page: $(tr '\n' ' ' <"$work_dir/page.txt")"
    xdotool mousemove $((x + ${place% *})) $((y + ${place#* })) click 1
}

# The PATH of all users and the desktop icons.
choose_options() {
    click_word всех
    click_word рабочем
    key Return
}

# click_through PAGE...: waits for each page, keeps its screenshot, and does what the user does.
click_through() {
    local page name words action
    for page in "$@"; do
        IFS='|' read -r name words action <<<"$page"
        window=$(wait_for "$wine_timeout" wizard) || fail "no window of Kelvora's for page $name"
        xdotool windowfocus --sync "$window"
        wait_until "$wine_timeout" page_settled "$words" ||
            fail "page $name did not show '$words': $(tr '\n' ' ' <"$work_dir/page.txt")"
        cp "$work_dir/page.png" "$shots/$name.png"
        if english_on_page >"$work_dir/english"; then
            fail "page $name shows English: $(sort -u "$work_dir/english" | tr '\n' ' ')" \
                "($shots/$name.png)"
        fi
        note "page $name in Russian: $words"
        $action
    done
}

path_value() { bounded_output 60 "$wine_run" reg query "$environment" /v Path | tr -d '\r'; }

rm -rf "$shots"
mkdir -p "$shots"
note "screenshots of the pages: $shots"
path_before=$(path_value) # (this also makes the Wine prefix)
start_xvfb
start_windows_program "$installer"
click_through "${installer_pages[@]}"
wait_until "$wine_timeout" no_wizard || fail "the installer stayed open after its finish page"
wine_idle

for file in bin/kelvora.exe bin/kelvora-solve.exe bin/bounzel.exe bin/Qt6Widgets.dll \
    Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer put no $file into $folder"
done
for link in {"$menu","$desktop"}/{Kelvora,Bounzel}.lnk; do
    [ -f "$link" ] || fail "no $link"
done
path=$(path_value)
[[ "$path" == *"$installed\bin"* ]] ||
    fail "the PATH of all users lacks the programs' folder: $path"
note "installed into $installed with Start-menu entries, desktop icons and the PATH"

start_windows_program "$installed\Uninstall.exe"
click_through "${uninstaller_pages[@]}"
wait_until "$wine_timeout" no_wizard || fail "the uninstaller stayed open after its last page"
wine_idle
for left in "$folder/bin/kelvora.exe" "$menu" "$desktop"/{Kelvora,Bounzel}.lnk; do
    [ ! -e "$left" ] || fail "the uninstaller left $left"
done
path=$(path_value)
[ "$path" = "$path_before" ] || fail "the uninstaller left the PATH as '$path', not '$path_before'"
note "the uninstaller removed the programs, their entries and icons, and put the PATH back"
