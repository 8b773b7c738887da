#!/usr/bin/env bash
# The programs at a Windows console under Wine, as a Russian Windows opens one: code page 866 for
# typed input and for shown output. tests/windows/ConsoleSession.cpp, built here with MinGW,
# makes the console, types into it, starts the program on it and reads back its screen.
#
# - Kelvora and Bounzel, windowed programs, answer --help, --version and a wrong argument into
#   the console they were started from, and into a file or a pipe where their output is
#   redirected (then nothing is shown on the console), with the texts and exit statuses of the
#   Linux build; a redirected text is in the ANSI code page, 1251.
# - kelvora-solve --csv - reads a CSV with Cyrillic typed at the console, ended with Ctrl+Z, and
#   shows what the Linux build prints for the same input.
# - After every program the console's code pages are 866 again.
#
# Wine's console draws a window of its own, without which its handles do not work, so the
# session runs in Xvfb.
# Usage: console.sh LINUX_BUILD WINDOWS_PROGRAMS_FOLDER
set -euo pipefail
linux=$(realpath "$1")
WINDOWS_PROGRAMS=$(realpath "$2")
export WINDOWS_PROGRAMS
here=$(dirname "$0")
source "$here/../real/xvfb_lib.sh"
source "$here/../support/run_lib.sh"
source "$here/wine_lib.sh"

code_page=866
session=$work_dir/console_session.exe
x86_64-w64-mingw32-g++-posix -std=c++17 -O1 -Wall -Wextra -Werror -municode -static \
    -o "$session" "$here/ConsoleSession.cpp"
start_xvfb

# expect NAME PROGRAM ARGUMENT...: what the Linux build prints (standard output and error) and its
# exit status, in NAME.text and NAME.status; standard input is expect_input.
declare -A linux_programs=([kelvora]=app/kelvora [bounzel]=ball/bounzel
                           [kelvora-solve]=cli/kelvora-solve)
expect_input=/dev/null
expect() {
    local name=$1 program=$2 status=0
    shift 2
    "${no_display[@]}" "$linux/${linux_programs[$program]}" "$@" \
        <"$expect_input" >"$work_dir/$name.text" 2>&1 || status=$?
    echo "$status" >"$work_dir/$name.status"
}

# run_session NAME MODE INPUT PROGRAM ARGUMENT...: the Windows program on a console, its report
# split into NAME.status, NAME.pages, NAME.screen (trailing blank lines cut) and NAME.redirected.
run_session() {
    local name=$1 mode=$2 input=$3 program=$4
    shift 4
    bounded_output "$wine_timeout" "$wine_run" "$session" "$code_page" "$mode" "$input" \
        "$(wine_path "$WINDOWS_PROGRAMS/bin/$program.exe")" "$@" >"$work_dir/$name.report"
    (
        cd "$work_dir"
        sed -n '1s/^status //p' "$name.report" >"$name.status"
        sed -n '2s/^code pages //p' "$name.report" >"$name.pages"
        # The lines between the two headings; blank lines at the end are gathered and dropped.
        sed -n '/^screen$/,/^redirected$/{//!p}' "$name.report" |
            sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$name.screen"
        sed '1,/^redirected$/d' "$name.report" >"$name.redirected"
    )
}

# same WHAT EXPECTED ACTUAL: the two files have the same text, lines' trailing spaces aside.
same() {
    diff <(sed 's/ *$//' "$2") <(sed 's/ *$//' "$3") >"$work_dir/diff" ||
        fail "$1 is not what the Linux build prints:"$'\n'"$(cat "$work_dir/diff")"
}

check_session() { # NAME WHAT: the exit status and the code pages after the program
    local name=$1 what=$2
    [ "$(cat "$work_dir/$name.pages")" = "$code_page $code_page" ] ||
        fail "$what left the console in code pages $(cat "$work_dir/$name.pages") (input, output)"
    [ "$(cat "$work_dir/$name.status")" = "$(cat "$work_dir/expected.status")" ] ||
        fail "$what ended with status $(cat "$work_dir/$name.status")," \
            "the Linux build with $(cat "$work_dir/expected.status"); the console showed:" \
            $'\n'"$(cat "$work_dir/$name.screen")"
}

# The windowed programs' answers to their command lines.
answers=(
    "kelvora --help"
    "kelvora --version"
    "kelvora --стороны"
    "bounzel --help"
    "bounzel --version"
    "bounzel лишнее"
)
for answer in "${answers[@]}"; do
    read -r -a words <<<"$answer"
    expect expected "${words[@]}"
    for mode in console file pipe; do
        what="'$answer' ($mode)"
        run_session got "$mode" "" "${words[@]}"
        check_session got "$what"
        if [ "$mode" = console ]; then
            same "$what on the console" "$work_dir/expected.text" "$work_dir/got.screen"
        else
            [ ! -s "$work_dir/got.screen" ] ||
                fail "$what showed on the console:"$'\n'"$(cat "$work_dir/got.screen")"
            tr -d '\r' <"$work_dir/got.redirected" | iconv -f CP1251 -t UTF-8 >"$work_dir/got.text"
            same "$what" "$work_dir/expected.text" "$work_dir/got.text"
        fi
    done
    note "'$answer': at the console, into a file and through a pipe: $(head -n 1 "$work_dir/expected.text")"
done

# CSV typed at the console: a method named in Russian, which is solved only where it arrives as
# the UTF-8 the program reads, and a Russian column name, which the error message repeats.
typed_csvs=(
    $'AB,BC,AC,Method\n3,4,5,по трем сторонам\n'
    $'AB,BC,AC,Сторона\n3,4,5,x\n'
)
for csv in "${typed_csvs[@]}"; do
    printf '%s' "$csv" >"$work_dir/typed.csv"
    expect_input=$work_dir/typed.csv
    expect expected kelvora-solve --csv -
    # The console echoes the typed lines and Ctrl+Z (as ^Z), then shows the program's output
    # (whose CSV records end in "\r\n", which a screen shows as line ends).
    { printf '%s' "$csv"; echo '^Z'; tr -d '\r' <"$work_dir/expected.text"; } \
        >"$work_dir/expected.screen"
    what="kelvora-solve --csv - typed '$(head -n 1 "$work_dir/typed.csv")'"
    run_session got console "$csv"$'\x1a\n' kelvora-solve --csv -
    check_session got "$what"
    same "$what" "$work_dir/expected.screen" "$work_dir/got.screen"
    note "$what: $(tail -n 1 "$work_dir/expected.text" | cut -c 1-60)..."
done
note "the console's code pages were $code_page $code_page after every program"
