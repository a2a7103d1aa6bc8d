# WebAssembly with Debian's Emscripten (clang 14 and libc++ 13). C++
# exceptions are on: a command reports a failure by throwing. Programs run
# under Node.js.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StageHeaderLibraries.cmake)

set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)

# Emscripten's tools are Node.js programs that load Debian's JavaScript
# modules: a Node.js other than Debian's own finds them only through
# NODE_PATH.
set(pi_node_modules env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${pi_node_modules})
set(CMAKE_CXX_COMPILER_LAUNCHER ${pi_node_modules})
set(CMAKE_C_LINKER_LAUNCHER ${pi_node_modules})
set(CMAKE_CXX_LINKER_LAUNCHER ${pi_node_modules})
set(ENV{NODE_PATH} /usr/share/nodejs)
