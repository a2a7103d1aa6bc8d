# Settings every target of the project shares.

# Every product and sum must be rounded on its own: no fused multiply-add,
# on any compiler or architecture.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffp-contract=off)
elseif(MSVC)
    add_compile_options(/fp:precise)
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
