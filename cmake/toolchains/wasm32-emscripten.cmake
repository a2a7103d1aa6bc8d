# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with Debian's Emscripten (clang 14 and libc++ 13). C++
# exceptions are on: a command reports a failure by throwing. They are
# WebAssembly's own (Debian's package ships the libraries built so), which
# every engine the page and the tests run on has (Chromium 95, Firefox 100,
# Safari 15.2, Node.js 17): Emscripten's emulation in JavaScript sends every
# call that may throw through a JavaScript function and makes the module a
# third larger. Programs run under Node.js.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StageHeaderLibraries.cmake)

set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fwasm-exceptions)

# Emscripten's tools are Node.js programs that load Debian's JavaScript
# modules: a Node.js other than Debian's own finds them only through
# NODE_PATH.
set(pi_node_modules env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${pi_node_modules})
set(CMAKE_CXX_COMPILER_LAUNCHER ${pi_node_modules})
set(CMAKE_C_LINKER_LAUNCHER ${pi_node_modules})
set(CMAKE_CXX_LINKER_LAUNCHER ${pi_node_modules})
set(ENV{NODE_PATH} /usr/share/nodejs)
