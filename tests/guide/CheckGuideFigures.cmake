# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the figures of the guide GUIDE with GENERATOR into OUTPUT and
# fails when the committed guide differs.
file(REMOVE ${OUTPUT})
execute_process(
    COMMAND ${GENERATOR} --guide ${GUIDE} --output ${OUTPUT}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The guide's figures could not be regenerated (${status}):\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${GUIDE} ${OUTPUT}
    RESULT_VARIABLE differ)
if(differ)
    find_program(DIFF diff)
    if(DIFF)
        # What the program shows is marked +.
        execute_process(COMMAND ${DIFF} -u ${GUIDE} ${OUTPUT})
    endif()
    message(FATAL_ERROR
        "The figures in ${GUIDE} are not what the program shows; "
        "scripts/screenshot rewrites them.")
endif()
message(STATUS "The figures in ${GUIDE} are the program's.")
