# The board's build: 32-bit ARM with hard float, Debian's armhf.
#
#   cmake -S . -B build/cross -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/armhf.cmake
#
# Debian's cross compiler (crossbuild-essential-armhf) and the armhf builds
# of Qt 5, FFmpeg and OpenSSL installed beside the host's own through
# multiarch (scripts/deps cross): the libraries and their CMake and
# pkg-config files live below /usr/lib/arm-linux-gnueabihf, Qt's code
# generators (moc, uic, rcc) are the host's.  The programs built run on the
# build host through qemu's user-mode emulator, which CTest puts in front
# of every test.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# Everything is built with one compiler: its notes that the way some
# arguments are passed changed in GCC 7.1 say nothing about our code.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

# Libraries, headers and package files of the board only; programs run
# during the build are the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH / /usr/arm-linux-gnueabihf)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

find_program(OMBRA_QEMU_ARM qemu-arm-static)
if(NOT OMBRA_QEMU_ARM)
  message(FATAL_ERROR "qemu-arm-static is missing: scripts/deps cross installs it")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${OMBRA_QEMU_ARM})
