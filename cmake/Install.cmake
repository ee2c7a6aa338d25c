# SPDX-License-Identifier: MIT
# Installing the game as a desktop game: the binary, its launcher entry and icons, the
# AppStream metainfo, the manual page and the licence; then the Debian package
# (cmake/Package.cmake) and the checks of all of it (tests/install/). Included from the
# top CMakeLists.txt after the targets.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

option(SG_INSTALL_GAMES "Install the binary into games/ instead of bin/, as Debian does with games (/usr/games)" OFF)
set(SG_HOMEPAGE_URL "https://shroomguard.example" CACHE STRING "Home page of the game (metainfo, package)")
set(SG_SCREENSHOTS_URL "https://shroomguard.example/screenshots" CACHE STRING
    "Where the README's screenshots (docs/images/) are published, for the metainfo")
set(SG_MAINTAINER "The Shroomguard developers <developers@shroomguard.example>" CACHE STRING
    "Who signs the package and its changelog")

# The shipped binary names no folder of the machine that built it: assert messages and
# debug information give paths relative to the source and build folders. Debug builds
# keep absolute paths, so a debugger finds the sources.
target_compile_options(shroomguard_core PUBLIC
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

set(SG_DATA_SOURCE ${PROJECT_SOURCE_DIR}/data)
set(SG_DATA_BUILD ${PROJECT_BINARY_DIR}/data)

sg_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md shroomguard "${SG_MAINTAINER}"
                  SG_APPSTREAM_RELEASES SG_DEBIAN_CHANGELOG SG_RELEASE_VERSION SG_RELEASE_DATE)
if(NOT SG_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest release is ${SG_RELEASE_VERSION}, but the project is ${PROJECT_VERSION}: "
                      "add a `## ${PROJECT_VERSION} (YYYY-MM-DD)` entry")
endif()

if(SG_INSTALL_GAMES)
  set(SG_INSTALL_BINDIR games)
else()
  set(SG_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS shroomguard RUNTIME DESTINATION ${SG_INSTALL_BINDIR})

# The manual page, gzip'd without a name or a time in the header, so it is reproducible.
find_program(SG_GZIP gzip REQUIRED)
configure_file(${SG_DATA_SOURCE}/shroomguard.6.in ${SG_DATA_BUILD}/shroomguard.6 @ONLY)
add_custom_command(OUTPUT ${SG_DATA_BUILD}/shroomguard.6.gz
                   COMMAND ${SG_GZIP} -9nc ${SG_DATA_BUILD}/shroomguard.6 > ${SG_DATA_BUILD}/shroomguard.6.gz
                   DEPENDS ${SG_DATA_BUILD}/shroomguard.6 VERBATIM)
set(SG_INSTALL_DATA_FILES ${SG_DATA_BUILD}/shroomguard.6.gz)
install(FILES ${SG_DATA_BUILD}/shroomguard.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence as Debian's machine-readable copyright file (any reader can read it as the
# licence), and the release notes in Debian's changelog format, gzip'd, where Debian
# looks for them.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE SG_LICENSE_TEXT)
if(NOT SG_LICENSE_TEXT MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]*)\n\n")
  message(FATAL_ERROR "LICENSE: expected the MIT licence's heading and copyright line")
endif()
set(SG_LICENSE_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^MIT License\n\nCopyright [^\n]*\n\n" "" SG_LICENSE_BODY "${SG_LICENSE_TEXT}")
string(REGEX REPLACE "\n\n" "\n.\n" SG_LICENSE_BODY "${SG_LICENSE_BODY}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" SG_LICENSE_BODY "${SG_LICENSE_BODY}")
file(WRITE ${SG_DATA_BUILD}/copyright.tmp
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Shroomguard\n"
     "Source: ${SG_HOMEPAGE_URL}\n\n"
     "Files: *\n"
     "Copyright: ${SG_LICENSE_COPYRIGHT}\n"
     "License: Expat\n"
     " ${SG_LICENSE_BODY}")
configure_file(${SG_DATA_BUILD}/copyright.tmp ${SG_DATA_BUILD}/copyright COPYONLY)
file(WRITE ${SG_DATA_BUILD}/changelog.tmp "${SG_DEBIAN_CHANGELOG}")
configure_file(${SG_DATA_BUILD}/changelog.tmp ${SG_DATA_BUILD}/changelog COPYONLY)
add_custom_command(OUTPUT ${SG_DATA_BUILD}/changelog.gz
                   COMMAND ${SG_GZIP} -9nc ${SG_DATA_BUILD}/changelog > ${SG_DATA_BUILD}/changelog.gz
                   DEPENDS ${SG_DATA_BUILD}/changelog VERBATIM)
list(APPEND SG_INSTALL_DATA_FILES ${SG_DATA_BUILD}/changelog.gz)
install(FILES ${SG_DATA_BUILD}/copyright ${SG_DATA_BUILD}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What a desktop shows of a game with a window: the launcher entry, the icons and the
# metainfo. A build without the window installs none of them.
if(SDL2_FOUND)
  configure_file(${SG_DATA_SOURCE}/shroomguard.desktop.in ${SG_DATA_BUILD}/${SG_APP_ID}.desktop @ONLY)
  if(SG_DEFAULT_ADS STREQUAL "simulated")
    set(SG_OARS_ADVERTISING "    <content_attribute id=\"money-advertising\">mild</content_attribute>\n")
  else()
    set(SG_OARS_ADVERTISING "")
  endif()
  configure_file(${SG_DATA_SOURCE}/shroomguard.metainfo.xml.in ${SG_DATA_BUILD}/${SG_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${SG_DATA_BUILD}/${SG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${SG_DATA_BUILD}/${SG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icons: the hand-drawn SVG as the scalable one, and pictures of it in every
  # hicolor size for the desktops and menus that take no SVG, drawn by librsvg.
  find_program(SG_RSVG_CONVERT rsvg-convert)
  if(NOT SG_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing (Debian package librsvg2-bin): it draws the launcher icons "
                        "from data/shroomguard.svg. tools/packages.sh lists what the build needs.")
  endif()
  set(SG_ICON_SIZES 16 24 32 48 64 128 256 512)
  foreach(size IN LISTS SG_ICON_SIZES)
    set(png ${SG_DATA_BUILD}/icons/${size}x${size}/${SG_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${SG_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${SG_DATA_SOURCE}/shroomguard.svg
                       DEPENDS ${SG_DATA_SOURCE}/shroomguard.svg VERBATIM)
    list(APPEND SG_INSTALL_DATA_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${SG_DATA_SOURCE}/shroomguard.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${SG_APP_ID}.svg)

  # The window's icon is the same SVG, built into the game and drawn by SDL_image when the
  # window opens.
  file(READ ${SG_DATA_SOURCE}/shroomguard.svg SG_ICON_SVG)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SG_DATA_SOURCE}/shroomguard.svg)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/AppIcon.h.in ${PROJECT_BINARY_DIR}/generated/AppIcon.h @ONLY)
endif()

add_custom_target(shroomguard_data ALL DEPENDS ${SG_INSTALL_DATA_FILES})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
if(SG_BUILD_TESTS)
  include(${PROJECT_SOURCE_DIR}/tests/install/InstallTests.cmake)
endif()
