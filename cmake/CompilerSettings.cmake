# SPDX-License-Identifier: GPL-3.0-or-later
# Settings every target of the project shares.

# Every product and sum must be rounded on its own: no fused multiply-add,
# on any compiler or architecture.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffp-contract=off)
    # 32-bit x86 computes with the x87 unit by default, which keeps
    # intermediate results in 80-bit registers and rounds them to a double
    # only when stored: sums, products and the quotients that read a number
    # text come out different in the last bit. SSE2 rounds every operation
    # to a double, as on every other target. (Emscripten calls its target
    # x86 too; WebAssembly rounds every operation to a double by itself.)
    if(NOT EMSCRIPTEN AND CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86|x86_64|AMD64|amd64)$")
        add_compile_options(-msse2 -mfpmath=sse)
    endif()
elseif(MSVC)
    add_compile_options(/fp:precise)
endif()

# LLVM's lld links a Qt program in a fifth of the time GNU ld takes: for the
# builds with the tests, which link a dozen programs (the presets' with-tests).
option(PI_LLD "Link with LLVM's lld" OFF)
if(PI_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# The warnings of the project's own code, errors with PI_WERROR; call on
# each own target.
function(pi_set_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
            -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
            $<$<BOOL:${PI_WERROR}>:-Werror>)
        # At -O3 GCC 12 flags inlined std::string and std::vector copies as
        # out of bounds or overlapping (GCC bugs 105329, 107852): false alarms.
        # The sanitizer build checks bounds for real.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
            target_compile_options(${target} PRIVATE
                -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow)
        endif()
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${PI_WERROR}>:/WX>)
    endif()
endfunction()

# Tests and tools are lightly optimised: they compile in two thirds of the
# time, and the libraries they use keep the build's own optimisation. Emscripten
# optimises the whole program again when it links, at the link's level.
function(pi_optimise_lightly target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -O1)
    endif()
    if(EMSCRIPTEN)
        target_link_options(${target} PRIVATE -O1)
    endif()
endfunction()
