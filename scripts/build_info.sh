# shellcheck shell=bash
# Sourced by the scripts that read what a configured build wrote of itself into BUILD/build-info/
# (CMakeLists.txt), one value a file; each value is read here and nowhere else.

# build_info_file BUILD NAME: the file of the value NAME; fails with a message when BUILD was not
# configured by a tree that writes it.
build_info_file() {
    local file=$1/build-info/$2
    [ -f "$file" ] || {
        echo "$1 has no build-info/$2: configure it again (cmake -S . -B $1)" >&2
        return 1
    }
    echo "$file"
}
# build_version BUILD: prints the project's version.
build_version() {
    local file
    file=$(build_info_file "$1" version) && cat "$file"
}
# build_has_tests BUILD: succeeds when BUILD is configured with the tests (BUILD_TESTING).
build_has_tests() {
    local file
    file=$(build_info_file "$1" tests) && [ "$(cat "$file")" = ON ]
}
# build_emulator BUILD ARRAY: fills the array named ARRAY with the emulator that runs BUILD's
# programs, as CTest puts it before them, one argument an element (none in a native build).
build_emulator() {
    local file
    file=$(build_info_file "$1" emulator) && mapfile -t "$2" <"$file"
}
