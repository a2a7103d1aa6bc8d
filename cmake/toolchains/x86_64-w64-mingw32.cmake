# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows with Debian's MinGW-w64 GCC (POSIX threads), linked
# statically; the programs run under Wine, headless, with a Wine prefix of
# the build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/StageHeaderLibraries.cmake)

# Debian installs Wine's programs outside the PATH. No debug output, and no
# offer to install Mono or Gecko.
find_program(PI_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
find_program(PI_WINESERVER wineserver PATHS /usr/lib/wine REQUIRED)
set(pi_wine_prefix ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=" WINEPREFIX=${pi_wine_prefix} ${PI_WINE64})
# The tests make the prefix (or bring it up to date) before the first of
# them, and wait after the last for its server to end (tests/CMakeLists.txt).
set(PI_EMULATOR_SETUP ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set(PI_EMULATOR_CLEANUP env WINEPREFIX=${pi_wine_prefix} ${PI_WINESERVER} -w)
