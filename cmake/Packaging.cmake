# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by scripts/package from the install rules of the
# release build, with what Debian wants beside every package. The names, the
# release and the contact are cmake/Identity.cmake's.

if(NOT PI_BUILD_WINDOW OR NOT UNIX OR APPLE)
    return()
endif()

# The release date as a Debian changelog writes it, "Tue, 22 Dec 2026
# 00:00:00 +0000": midnight UTC in RFC 2822's form, by GNU date, which also
# rejects a day that does not exist. CMake's string(TIMESTAMP) formats only
# the present time or SOURCE_DATE_EPOCH, which would have to be computed from
# the date by hand.
if(NOT PI_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "PI_RELEASE_DATE must read YYYY-MM-DD, not '${PI_RELEASE_DATE}'")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date --utc --rfc-email --date=${PI_RELEASE_DATE}
    OUTPUT_VARIABLE PI_RELEASE_DATE_RFC2822
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# What Debian wants beside every package: the copyright, and the changelog,
# compressed without a name or a time stamp.
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in packaging/changelog @ONLY)
find_program(PI_GZIP gzip REQUIRED)
add_custom_command(OUTPUT packaging/changelog.gz
    COMMAND ${PI_GZIP} -n -9 -f -k changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(package-changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${PI_DOCDIR})

# The user guide, compressed as Debian compresses plain text documentation,
# and its pictures beside it, uncompressed, where its links point: the
# pictures are those the guide links to. The manual page names the guide.
set(PI_DOCDIR_FULL ${CMAKE_INSTALL_PREFIX}/${PI_DOCDIR})
set(PI_GUIDE ${PI_DOCDIR_FULL}/guide.md.gz)
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/guide.md pi_picture_links REGEX "\\]\\([^)]*\\.png\\)")
string(REGEX MATCHALL "\\]\\([^)]*\\.png\\)" pi_picture_links "${pi_picture_links}")
string(REGEX REPLACE "\\]\\(([^)]*)\\)" "${PROJECT_SOURCE_DIR}/docs/\\1" pi_pictures "${pi_picture_links}")
list(REMOVE_DUPLICATES pi_pictures)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide.md)
cmake_path(GET PI_GUIDE FILENAME pi_guide_gz)
add_custom_command(OUTPUT packaging/${pi_guide_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/guide.md guide.md
    COMMAND ${PI_GZIP} -n -9 -f guide.md
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide.md
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    COMMENT "Compressing the user guide"
    VERBATIM)
add_custom_target(package-guide ALL DEPENDS packaging/${pi_guide_gz})
install(FILES ${PROJECT_BINARY_DIR}/packaging/${pi_guide_gz} ${pi_pictures}
    DESTINATION ${PI_DOCDIR})

# The page (scripts/web builds it, the web preset: build/web/NAME.html), for a
# teacher to copy onto a course page. It is the same on every architecture, so
# it goes where Debian puts a package's architecture-independent data,
# /usr/share/NAME; the package itself stays of the program's architecture. It
# is read where it was built when it is installed, so that it may be built
# beside the program: the install, and with it CPack, fails when it is not
# there. A build given no page installs none, and CPack refuses to make the
# package without it.
set(PI_PAGE "" CACHE FILEPATH "The page the package installs, as scripts/web builds it: build/web/${PI_NAME}.html")
set(pi_page_dir ${CMAKE_INSTALL_DATADIR}/${PI_NAME})
set(PI_PAGE_INSTALLED ${CMAKE_INSTALL_PREFIX}/${pi_page_dir}/${PI_NAME}.html)
if(PI_PAGE)
    cmake_path(GET PI_PAGE_INSTALLED FILENAME pi_page_name)
    install(FILES ${PI_PAGE} DESTINATION ${pi_page_dir} RENAME ${pi_page_name})
    # Lintian takes every HTML file for documentation, which belongs in
    # /usr/share/doc; the page is the program in a browser. For the package,
    # which installs under /usr, not for an install into a home.
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        string(REGEX REPLACE "^/" "" pi_page_in_package ${PI_PAGE_INSTALLED})
        file(CONFIGURE OUTPUT packaging/lintian-overrides CONTENT [=[
# The page is the program for a browser, not documentation.
@PI_NAME@: package-contains-documentation-outside-usr-share-doc [@pi_page_in_package@]
]=] @ONLY)
        install(FILES ${PROJECT_BINARY_DIR}/packaging/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PI_NAME})
    endif()
    # For the manual page, which names the page where it is installed.
    set(PI_HAS_PAGE 1)
    set(pi_cpack_refusal "")
else()
    set(PI_HAS_PAGE 0)
    set(pi_cpack_refusal "message(FATAL_ERROR \"The package installs the page: configure with -DPI_PAGE=build/web/${PI_NAME}.html, built by scripts/web\")\n")
endif()
file(CONFIGURE OUTPUT packaging/CPackPage.cmake CONTENT "${pi_cpack_refusal}" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/CPackPage.cmake)

# The package: <name>_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PI_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PI_DEVELOPERS}")
set(CPACK_PACKAGE_CONTACT "${PI_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PI_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PI_SUMMARY_LINE}")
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

set(CPACK_DEBIAN_PACKAGE_NAME ${PI_NAME})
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
