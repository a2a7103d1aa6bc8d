# SPDX-License-Identifier: GPL-3.0-or-later
# fast_float, {fmt} and nlohmann's JSON (the page's tables) are
# header-only, so Debian's copies serve every target. A cross toolchain finds them in a folder of the build's own that
# holds them alone: handing a cross compiler /usr/include would give it this
# machine's C library headers in place of the target's.
set(pi_header_stage ${CMAKE_BINARY_DIR}/header-libraries)
if(NOT EXISTS ${pi_header_stage}/lib/cmake/FastFloat AND EXISTS /usr/lib/cmake/FastFloat)
    file(COPY /usr/include/fast_float DESTINATION ${pi_header_stage}/include)
    file(COPY /usr/lib/cmake/FastFloat DESTINATION ${pi_header_stage}/lib/cmake)
endif()
if(NOT EXISTS ${pi_header_stage}/include/fmt AND EXISTS /usr/include/fmt)
    file(COPY /usr/include/fmt DESTINATION ${pi_header_stage}/include)
endif()
if(NOT EXISTS ${pi_header_stage}/share/cmake/nlohmann_json AND EXISTS /usr/share/cmake/nlohmann_json)
    file(COPY /usr/include/nlohmann DESTINATION ${pi_header_stage}/include)
    file(COPY /usr/share/cmake/nlohmann_json DESTINATION ${pi_header_stage}/share/cmake)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${pi_header_stage})
