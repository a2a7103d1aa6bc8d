# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where no display can be opened: one line that says
# so, status 1, no abort.
#
#   cmake -DPROGRAM=<the program> -DNAME=<its name> -P CheckNoDisplay.cmake
foreach(display IN ITEMS "" ":4242")
    if(display STREQUAL "")
        set(environment --unset=DISPLAY)
        set(case "no DISPLAY")
    else()
        set(environment DISPLAY=${display})
        set(case "DISPLAY ${display}, where nothing answers")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
            ${environment} ${PROGRAM}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    if(NOT status STREQUAL "1")
        message(FATAL_ERROR "${case}: status '${status}', not 1\n${err}")
    endif()
    if(NOT err MATCHES "^${NAME}: no display could be opened\\. [^\n]*QT_QPA_PLATFORM=offscreen[^\n]*\n$")
        message(FATAL_ERROR "${case}: not the one line expected:\n${err}")
    endif()
endforeach()
