# SPDX-License-Identifier: GPL-3.0-or-later
# The program's identity, written here once: the name it is run and packaged
# by, how a desktop knows it, who makes it and where, and its icon's sizes.
# The program, the desktop entry, the AppStream metadata, the manual page and
# the package take them from here, the scripts from identity.env in the build
# folder. The version and the one-line summary are the project's.

# The command, the Debian package and the folder of its documentation.
set(PI_NAME policy-iteration)
# The name shown in menus and software centres.
set(PI_DISPLAY_NAME "Policy Iteration")
set(PI_DEVELOPERS "The ${PI_DISPLAY_NAME} developers")
# The name of the desktop entry, the icon and the AppStream metadata.
set(PI_APP_ID io.github.policyiteration.PolicyIteration)
# The day this version was released, YYYY-MM-DD.
set(PI_RELEASE_DATE 2026-12-22)
set(PI_MAINTAINER "${PI_DEVELOPERS} <policyiteration@users.noreply.github.com>")
set(PI_HOMEPAGE https://github.com/policyiteration/policy-iteration)
# Where the files of the default branch are served as they are.
set(PI_HOMEPAGE_RAW https://raw.githubusercontent.com/policyiteration/policy-iteration/main)
# The PNG icons rendered from the SVG (scripts/icons), in pixels a side.
set(PI_ICON_SIZES 16 22 24 32 48 64 128 256)
# The most the web page may weigh, in KB of 1024 bytes: a page a school's
# network brings in at once, with its program, font and guide's pictures.
set(PI_PAGE_LIMIT_KB 650)

# The summary as a line that goes on from the program's name: "policy-iteration
# - step through ...", in the manual page and the package's description.
string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 pi_first)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 pi_rest)
string(TOLOWER "${pi_first}" pi_first)
set(PI_SUMMARY_LINE "${pi_first}${pi_rest}")
string(TOUPPER "${PI_NAME}" PI_NAME_UPPER)
# Where the package puts the user guide and its pictures, beside its copyright.
set(PI_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${PI_NAME})

# For the scripts: `. build/PRESET/identity.env`.
list(JOIN PI_ICON_SIZES " " PI_ICON_SIZES_WORDS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/identity.env.in ${PROJECT_BINARY_DIR}/identity.env @ONLY)
