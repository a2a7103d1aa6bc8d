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

collect_includes("engine/*.[ch]*" engine_includes)
foreach(entry IN LISTS engine_includes)
    string(REGEX REPLACE "^.*: " "" target "${entry}")
    if(NOT target MATCHES "^\"engine/[^\"]+\"$"
       AND NOT target MATCHES "^<[a-z_0-9]+>$"
       AND NOT target MATCHES "^<(fast_float|fmt)/[^>]+>$")
        list(APPEND faults "${entry} (the engine uses the standard library, fast_float and {fmt} only)")
    endif()
endforeach()

collect_includes("commandflow/*.[ch]*" commandflow_includes)
foreach(entry IN LISTS commandflow_includes)
    string(REGEX REPLACE "^.*: " "" target "${entry}")
    if(NOT target MATCHES "^\"(engine|commandflow)/[^\"]+\"$"
       AND NOT target MATCHES "^<[a-z_0-9]+>$")
        list(APPEND faults "${entry} (the command flow uses the standard library and the engine only)")
    endif()
endforeach()

collect_includes("ui/*.[ch]*" ui_includes)
foreach(entry IN LISTS ui_includes)
    string(REGEX REPLACE "^.*: " "" target "${entry}")
    if(NOT target MATCHES "^\"(engine|commandflow|ui)/[^\"]+\"$"
       AND NOT target MATCHES "^<[a-z_0-9]+>$")
        list(APPEND faults "${entry} (what the front-ends share uses the standard library, the engine and the command flow only)")
    endif()
endforeach()

collect_includes("window/*.[ch]*" window_includes)
foreach(entry IN LISTS window_includes)
    string(REGEX REPLACE "^.*: " "" target "${entry}")
    if(target MATCHES "^[<\"](app|web|tests|bench|fuzz)/")
        list(APPEND faults "${entry} (the window does not use the program, the page, tests, benchmarks or fuzzers)")
    endif()
endforeach()

collect_includes("web/*.[ch]*" web_includes)
foreach(entry IN LISTS web_includes)
    string(REGEX REPLACE "^.*: " "" target "${entry}")
    if(NOT target MATCHES "^\"(engine|commandflow|ui|web)/[^\"]+\"$"
       AND NOT target MATCHES "^<[a-z_0-9]+>$"
       AND NOT target MATCHES "^<emscripten/[^>]+>$")
        list(APPEND faults "${entry} (the page uses the standard library, Emscripten, the engine, the command flow and ui/ only)")
    endif()
endforeach()

list(LENGTH engine_includes engine_count)
list(LENGTH commandflow_includes commandflow_count)
list(LENGTH ui_includes ui_count)
list(LENGTH window_includes window_count)
list(LENGTH web_includes web_count)
if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "Includes across the layers:\n  ${report}")
endif()
message(STATUS "Layers kept: ${engine_count} includes in engine/, ${commandflow_count} in commandflow/, ${ui_count} in ui/, ${window_count} in window/, ${web_count} in web/")
