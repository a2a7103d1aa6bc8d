# SPDX-License-Identifier: GPL-3.0-or-later
# The window's client size in pixels, PI_WINDOW_WIDTH by PI_WINDOW_HEIGHT:
# the size of every picture of the window. Read from the layout,
# ui/WindowLayout.h, which writes it in twips.
set(pi_layout_header ${PROJECT_SOURCE_DIR}/ui/WindowLayout.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pi_layout_header})
file(READ ${pi_layout_header} pi_layout)
foreach(name kTwipsPerPixel kClientWidth kClientHeight)
    if(NOT pi_layout MATCHES "constexpr int ${name} = ([0-9]+);")
        message(FATAL_ERROR "${pi_layout_header} holds no \"constexpr int ${name} = <number>;\"")
    endif()
    set(pi_${name} ${CMAKE_MATCH_1})
endforeach()
math(EXPR PI_WINDOW_WIDTH "${pi_kClientWidth} / ${pi_kTwipsPerPixel}")
math(EXPR PI_WINDOW_HEIGHT "${pi_kClientHeight} / ${pi_kTwipsPerPixel}")
