# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the header of the code points that VisibleText (ui/VisibleText.h)
# shows by their number: Unicode's controls (general category Cc), format
# characters (Cf), surrogates (Cs) and the line and paragraph separators (Zl,
# Zp), as ranges of consecutive code points, from the Unicode Character
# Database's UnicodeData.txt.
#
#   cmake -DUNICODE_DATA=UnicodeData.txt -DOUTPUT=InvisibleRanges.h -P WriteInvisibleRanges.cmake
if(NOT UNICODE_DATA OR NOT OUTPUT)
    message(FATAL_ERROR "usage: cmake -DUNICODE_DATA=<UnicodeData.txt> -DOUTPUT=<header> -P WriteInvisibleRanges.cmake")
endif()

# A line is "code;name;category;...". A range of code points is two lines,
# named "<..., First>" and "<..., Last>", with nothing between them.
file(STRINGS "${UNICODE_DATA}" lines REGEX "^[0-9A-F]+;[^;]*;(Cc|Cf|Cs|Zl|Zp);")
if(NOT lines)
    message(FATAL_ERROR "${UNICODE_DATA} lists no character of the categories Cc, Cf, Cs, Zl, Zp")
endif()

set(rows "")
set(first -1)
set(last -2)
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([0-9A-F]+);([^;]*);" _ "${line}")
    math(EXPR code "0x${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(name MATCHES ", Last>$")
        # The range's first line began it, or continued the range before it.
        set(last ${code})
        continue()
    endif()
    math(EXPR next "${last} + 1")
    if(code EQUAL next)
        set(last ${code})
    else()
        if(first GREATER_EQUAL 0)
            list(APPEND rows "${first}-${last}")
        endif()
        set(first ${code})
        set(last ${code})
    endif()
endforeach()
list(APPEND rows "${first}-${last}")

set(body "")
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)$" _ "${row}")
    set(from ${CMAKE_MATCH_1})
    set(to ${CMAKE_MATCH_2})
    math(EXPR from "${from}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR to "${to}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND body "    {${from}, ${to}},\n")
endforeach()

get_filename_component(source "${UNICODE_DATA}" NAME)
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
// Written by ui/WriteInvisibleRanges.cmake from @source@.
#pragma once

namespace pi {

// The code points of the general categories Cc, Cf, Cs, Zl and Zp, as
// ranges of the first and the last, in ascending order.
inline constexpr char32_t kInvisibleRanges[][2] = {
@body@};

}  // namespace pi
]])
