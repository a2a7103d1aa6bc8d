# The program's identity outside the build, and its Debian package.
#
# The version is the project's; the release date, the desktop id and the home
# page are set here once and written into the AppStream metadata, the manual
# page and the package's changelog.

# The day this version was released, YYYY-MM-DD.
set(PI_RELEASE_DATE 2026-12-22)
# The name of the desktop entry, the icon and the AppStream metadata.
set(PI_APP_ID io.github.policyiteration.PolicyIteration)
set(PI_HOMEPAGE https://github.com/policyiteration/policy-iteration)
# Where the files of the default branch are served as they are.
set(PI_HOMEPAGE_RAW https://raw.githubusercontent.com/policyiteration/policy-iteration/main)
set(PI_MAINTAINER "The Policy Iteration developers <policyiteration@users.noreply.github.com>")

if(NOT PI_BUILD_WINDOW OR NOT UNIX OR APPLE)
    return()
endif()

# The release date as a Debian changelog writes it: "Tue, 22 Dec 2026
# 00:00:00 +0000". The weekday by Zeller's congruence.
function(pi_rfc2822_date iso_date out)
    if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "PI_RELEASE_DATE must read YYYY-MM-DD, not '${iso_date}'")
    endif()
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    set(y ${year})
    set(m ${month})
    if(m LESS 3)
        math(EXPR m "${m} + 12")
        math(EXPR y "${y} - 1")
    endif()
    # 0 = Saturday, 1 = Sunday, ..., 6 = Friday
    math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
    set(weekdays Sat Sun Mon Tue Wed Thu Fri)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    if(day LESS 10)
        set(day "0${day}")
    endif()
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
pi_rfc2822_date(${PI_RELEASE_DATE} PI_RELEASE_DATE_RFC2822)

# What Debian wants beside every package: the copyright, and the changelog,
# compressed without a name or a time stamp.
set(pi_docdir ${CMAKE_INSTALL_DATADIR}/doc/policy-iteration)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in packaging/changelog @ONLY)
find_program(PI_GZIP gzip REQUIRED)
add_custom_command(OUTPUT packaging/changelog.gz
    COMMAND ${PI_GZIP} -n -9 -f -k changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(policy-iteration-changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${pi_docdir})

# The package, made by scripts/package from the install rules of the release
# build: policy-iteration_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME policy-iteration)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Policy Iteration developers")
set(CPACK_PACKAGE_CONTACT "${PI_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PI_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "step through Policy Iteration on a 10 by 10 grid world")
set(CPACK_PACKAGE_DESCRIPTION [=[
A desktop program for students and teachers of reinforcement learning. The
user types a deterministic grid world of 10 by 10 cells into one window, with
obstacles and terminal cells, sets the discount factor, the threshold, the
initial state value and three rewards, and then steps through Policy
Iteration: one synchronous sweep of iterative policy evaluation and one greedy
policy improvement at a time.

Every state value and every policy is shown as it changes, so that each step
of the algorithm can be followed, checked by hand and discussed in class.
Numbers are read and written in the number format of the user's locale and
computed the same way on every machine.]=])

set(CPACK_DEBIAN_PACKAGE_NAME policy-iteration)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PI_MAINTAINER}")
# The libraries the program links, found by dpkg-shlibdeps; among them
# libqt6gui6, which also ships Qt's xcb platform plugin. What Qt loads at run
# time and the scan cannot see: the SVG image plugin that draws the icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
