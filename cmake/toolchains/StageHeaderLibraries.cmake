# fast_float is header-only, so Debian's copy serves every target. A cross
# toolchain finds it in a folder of the build's own that holds it alone:
# handing a cross compiler /usr/include would give it this machine's C
# library headers in place of the target's.
set(pi_fast_float_stage ${CMAKE_BINARY_DIR}/fast_float)
if(NOT EXISTS ${pi_fast_float_stage}/lib/cmake/FastFloat AND EXISTS /usr/lib/cmake/FastFloat)
    file(COPY /usr/include/fast_float DESTINATION ${pi_fast_float_stage}/include)
    file(COPY /usr/lib/cmake/FastFloat DESTINATION ${pi_fast_float_stage}/lib/cmake)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${pi_fast_float_stage})
