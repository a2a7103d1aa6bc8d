# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is incomplete: lupdate, run over the sources into a
# copy of each .ts file, must find no text new to it (left "unfinished"), none
# gone from the sources ("vanished", "obsolete"), and no empty translation.
#
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<folder> -DALIASES=<lupdate's -tr-function-alias>
#         -DTS_DIR=<folder> -DWORK=<folder> -P CheckTranslations.cmake
foreach(variable IN ITEMS LUPDATE SOURCES ALIASES TS_DIR WORK)
    if(NOT ${variable})
        message(FATAL_ERROR "usage: cmake -DLUPDATE=... -DSOURCES=... -DALIASES=... -DTS_DIR=... -DWORK=... "
                            "-P CheckTranslations.cmake")
    endif()
endforeach()

file(GLOB translations "${TS_DIR}/*.ts")
if(NOT translations)
    message(FATAL_ERROR "no .ts file in ${TS_DIR}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(faults "")
foreach(committed IN LISTS translations)
    get_filename_component(name "${committed}" NAME)
    set(copy "${WORK}/${name}")
    file(COPY_FILE "${committed}" "${copy}")
    execute_process(
        COMMAND "${LUPDATE}" -silent -locations none -extensions cpp,h
            -tr-function-alias "${ALIASES}" "${SOURCES}" -ts "${copy}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()

    # One list element per message; a ';' in a text must not split it.
    file(READ "${copy}" content)
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "<message" ";<message" messages "${content}")
    list(POP_FRONT messages)
    foreach(message IN LISTS messages)
        string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
        set(source "${CMAKE_MATCH_1}")
        string(REPLACE "<semicolon>" ";" source "${source}")
        if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            list(APPEND faults "${name}: ${CMAKE_MATCH_1}: ${source}")
        elseif(message MATCHES "<translation( [^>]*)?(/>|></translation>)"
               OR message MATCHES "<numerusform></numerusform>")
            list(APPEND faults "${name}: empty: ${source}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "Translations to finish (cmake --build --target update_translations, "
                        "then translate):\n  ${report}")
endif()
list(LENGTH translations count)
message(STATUS "Translations complete: ${count} file(s)")
