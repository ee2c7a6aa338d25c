# SPDX-License-Identifier: MIT
# Checks of what the game installs: the layout, the launcher entry and the metainfo
# against the desktops' own validators, the manual page against the command line, and
# the game's word when it has no font or no window. Included from cmake/Install.cmake.
set(SG_INSTALL_TESTS ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME install.Layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSTAGE=${PROJECT_BINARY_DIR}/install-check
                 -DAPP_ID=${SG_APP_ID} -DBINDIR=${SG_INSTALL_BINDIR} -DWINDOW=${SDL2_FOUND}
                 "-DICON_SIZES=${SG_ICON_SIZES}" -P ${SG_INSTALL_TESTS}/CheckLayout.cmake)

add_test(NAME install.ManPageCoversTheCommandLine
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:shroomguard> -DMAN_PAGE=${SG_DATA_BUILD}/shroomguard.6
                 -P ${SG_INSTALL_TESTS}/CheckManPage.cmake)

# The package's changelog, made from CHANGELOG.md, reads as Debian's tools read it.
find_program(SG_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT SG_DPKG_PARSECHANGELOG)
  set(SG_DPKG_PARSECHANGELOG dpkg-parsechangelog)
endif()
add_test(NAME install.DebianChangelogParses COMMAND ${SG_DPKG_PARSECHANGELOG} -l ${SG_DATA_BUILD}/changelog)
set_tests_properties(install.DebianChangelogParses PROPERTIES
                     PASS_REGULAR_EXPRESSION "Version: ${PROJECT_VERSION}\n" FAIL_REGULAR_EXPRESSION "warning|error")

if(SDL2_FOUND)
  find_program(SG_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(SG_APPSTREAMCLI appstreamcli)
  # Missing validators fail the test rather than skip it: tools/packages.sh installs them.
  if(NOT SG_DESKTOP_FILE_VALIDATE)
    set(SG_DESKTOP_FILE_VALIDATE desktop-file-validate)
  endif()
  if(NOT SG_APPSTREAMCLI)
    set(SG_APPSTREAMCLI appstreamcli)
  endif()
  add_test(NAME install.DesktopFileValidates COMMAND ${SG_DESKTOP_FILE_VALIDATE} ${SG_DATA_BUILD}/${SG_APP_ID}.desktop)
  set_tests_properties(install.DesktopFileValidates PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
  add_test(NAME install.MetainfoValidates
           COMMAND ${SG_APPSTREAMCLI} validate --no-net ${SG_DATA_BUILD}/${SG_APP_ID}.metainfo.xml)

  # With no font at all the game says so in one line and exits 1, before any window opens.
  add_test(NAME install.NoFontSaysSoAndExits
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:shroomguard>
                   "-DARGUMENTS=--data-dir|${CMAKE_CURRENT_BINARY_DIR}/no-font-data" -DEXPECT_CODE=1
                   "-DEXPECT_STDERR=^shroomguard: no font to draw the game's text with: [^\n]+\n$" -DEXPECT_EMPTY_STDOUT=ON
                   -P ${PROJECT_SOURCE_DIR}/tests/app/RunCommand.cmake)
  set_tests_properties(install.NoFontSaysSoAndExits PROPERTIES TIMEOUT 30
                       ENVIRONMENT "FONTCONFIG_FILE=${SG_INSTALL_TESTS}/no-fonts.conf")

  # Where SDL2 is missing the window's build does not quietly go without it.
  add_test(NAME install.ConfigureWithoutSdlNamesThePackages
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}/configure-without-sdl
                   -DGENERATOR=${CMAKE_GENERATOR} -P ${SG_INSTALL_TESTS}/CheckConfigureWithoutSdl.cmake)
  set_tests_properties(install.ConfigureWithoutSdlNamesThePackages PROPERTIES TIMEOUT 120)
endif()

# A build without the window: the game still runs headless, links none of the window's
# libraries, and playing says in one line how to run it instead.
if(NOT SDL2_FOUND)
  add_test(NAME install.HeadlessBuildHasNoWindow
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:shroomguard> -DOBJDUMP=${CMAKE_OBJDUMP}
                   -P ${SG_INSTALL_TESTS}/CheckHeadless.cmake)
endif()

# Every source, build file and script carries the licence line (tools/spdx --add puts it in).
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  add_test(NAME install.EverySourceHasItsLicenceLine COMMAND ${PROJECT_SOURCE_DIR}/tools/spdx --check)
endif()
