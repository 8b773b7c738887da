# Cross-compiling for wasm32 with Debian's emscripten (emcc, em++ in /usr/bin), whose system
# libraries come prebuilt in its cache, so nothing is fetched. Emscripten's own platform file
# gives CMake the target's conventions (a program is a .js file beside its .wasm); the programs
# are built for Node and run under it through node-run.sh.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER /usr/bin/emcc)
set(CMAKE_CXX_COMPILER /usr/bin/em++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/node-run.sh)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# (The top CMakeLists.txt turns C++ exceptions on, for compiling and linking.)
# A program for Node only, whose memory grows as it needs, and whose exit code is main's; its C
# library prints a long double with all its digits (emscripten's default printf converts it to
# double first, which would print the fingerprint's binary128 numbers rounded, or as inf near
# the format's largest value).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 \
-sEXIT_RUNTIME=1 -sPRINTF_LONG_DOUBLE=1")
# The linker's JavaScript optimiser, run by Node, finds Debian's Node modules (acorn) only
# through NODE_PATH, whatever the caller's environment.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
