# Cross-compiling for arm64 with Debian's cross compiler (g++-aarch64-linux-gnu) against the arm64
# libraries that Debian's multiarch installs beside the machine's own (qt6-base-dev:arm64 and the
# rest, after dpkg --add-architecture arm64): headers in /usr/include/aarch64-linux-gnu, libraries
# and CMake packages in /usr/lib/aarch64-linux-gnu. Qt's host tools (moc, rcc, uic) are the
# machine's own, through QT_HOST_PATH. The programs run under qemu-aarch64-static, which finds the
# arm64 dynamic loader and libraries where multiarch puts them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
