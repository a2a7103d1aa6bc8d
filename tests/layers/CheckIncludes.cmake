# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file includes a layer above its own:
#   engine/       the standard library, fast_float, {fmt} and engine/ only;
#   commandflow/  the standard library, engine/ and commandflow/ only;
#   ui/           the standard library, engine/, commandflow/ and ui/ only;
#   window/       anything but app/, web/, tests/, bench/ and fuzz/;
#   web/          the standard library, Emscripten's headers, engine/,
#                 commandflow/, ui/ and web/ only.
#
#   cmake -DROOT=<repository> -P CheckIncludes.cmake
if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<repository> -P CheckIncludes.cmake")
endif()

set(faults "")

# Every #include of the files matching GLOB, as "<file>: <target>" where
# <target> keeps its quotes or angle brackets.
function(collect_includes glob out)
    file(GLOB_RECURSE files "${ROOT}/${glob}")
    set(found "")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
        file(RELATIVE_PATH name "${ROOT}" "${file}")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" target "${line}")
            list(APPEND found "${name}: ${target}")
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(counts "")

# Every #include of the folder's files must match ALLOW, or must not match
# DENY; each that fails is a fault, with WHY.
function(check_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ALLOW;DENY;WHY" "")
    collect_includes("${folder}/*.[ch]*" includes)
    foreach(entry IN LISTS includes)
        string(REGEX REPLACE "^.*: " "" target "${entry}")
        if((arg_ALLOW AND NOT target MATCHES "${arg_ALLOW}")
           OR (arg_DENY AND target MATCHES "${arg_DENY}"))
            list(APPEND faults "${entry} (${arg_WHY})")
        endif()
    endforeach()
    list(LENGTH includes count)
    list(APPEND counts "${count} in ${folder}/")
    set(faults "${faults}" PARENT_SCOPE)
    set(counts "${counts}" PARENT_SCOPE)
endfunction()

# A header of the standard library.
set(std "<[a-z_0-9]+>")

check_layer(engine
    ALLOW "^(\"engine/[^\"]+\"|${std}|<(fast_float|fmt)/[^>]+>)$"
    WHY "the engine uses the standard library, fast_float and {fmt} only")
check_layer(commandflow
    ALLOW "^(\"(engine|commandflow)/[^\"]+\"|${std})$"
    WHY "the command flow uses the standard library and the engine only")
check_layer(ui
    ALLOW "^(\"(engine|commandflow|ui)/[^\"]+\"|${std})$"
    WHY "what the front-ends share uses the standard library, the engine and the command flow only")
check_layer(window
    DENY "^[<\"](app|web|tests|bench|fuzz)/"
    WHY "the window does not use the program, the page, tests, benchmarks or fuzzers")
check_layer(web
    ALLOW "^(\"(engine|commandflow|ui|web)/[^\"]+\"|${std}|<emscripten/[^>]+>)$"
    WHY "the page uses the standard library, Emscripten, the engine, the command flow and ui/ only")

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "Includes across the layers:\n  ${report}")
endif()
list(JOIN counts ", " kept)
message(STATUS "Layers kept: includes ${kept}")
