# shellcheck shell=bash
# Debian's emscripten in the shape of an EMSDK folder, which Qt's configure for wasm insists on:
# its .emscripten names the emscripten root, and its upstream/emscripten holds links to Debian's
# emscripten and to its front ends. Sourced, not run.

# The packages that make up the toolchain: emscripten and what it runs to compile and link.
emsdk_packages=(emscripten clang-14 lld-14 llvm-14 binaryen nodejs)

# emsdk_toolchain_versions: each toolchain package's name and installed version, one a line.
emsdk_toolchain_versions() {
    dpkg-query -W -f='${Package} ${Version}\n' "${emsdk_packages[@]}"
}

# emsdk_make DIR: makes DIR anew as an EMSDK folder over Debian's emscripten.
emsdk_make() {
    local dir=$1 root=$1/upstream/emscripten entry tool
    rm -rf "$dir"
    mkdir -p "$root"
    # Qt's configure reads the emscripten root from this file, the way emsdk writes it.
    # shellcheck disable=SC2016
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$dir/.emscripten"
    for entry in /usr/share/emscripten/* /usr/share/emscripten/.[!.]*; do
        [ -e "$entry" ] || continue
        ln -s "$entry" "$root/$(basename "$entry")"
    done
    for tool in emcc em++ emar emranlib; do
        ln -sf "/usr/bin/$tool" "$root/$tool"
    done
}

# emsdk_environment DIR: exports what emscripten and Qt's configure need to use DIR: EMSDK, and
# NODE_PATH for the JavaScript tools, whose modules Debian installs in /usr/share/nodejs.
emsdk_environment() {
    export EMSDK=$1
    export NODE_PATH=/usr/share/nodejs
}
