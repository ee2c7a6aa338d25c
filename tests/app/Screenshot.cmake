# SPDX-License-Identifier: MIT
# The window test: under a virtual X display, `shroomguard --screenshot` writes a
# picture of the logical screen that is not blank. Skipped without xvfb-run.
if(TARGET shroomguard AND SDL2_FOUND)
  add_executable(ScreenshotCheck ${CMAKE_CURRENT_LIST_DIR}/ScreenshotCheck.cc ${PROJECT_SOURCE_DIR}/src/platform/sdl/PngFile.cpp)
  target_include_directories(ScreenshotCheck PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ScreenshotCheck PRIVATE PkgConfig::SDL2)
  sg_warnings(ScreenshotCheck)
  add_test(NAME Screenshot.WindowShowsTheGame
           COMMAND ScreenshotCheck $<TARGET_FILE:shroomguard> ${CMAKE_CURRENT_BINARY_DIR}/shot.png
                   ${CMAKE_CURRENT_BINARY_DIR}/screenshot-data)
  # The display's and the sound system's own libraries (X11, D-Bus, the drivers SDL loads)
  # keep memory until the process ends; leak checking is for our code, which every
  # headless test covers, and the audio device is left out so the run stays quiet.
  set_tests_properties(Screenshot.WindowShowsTheGame PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 RESOURCE_LOCK display
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_AUDIODRIVER=dummy")
endif()

# Without a display the game says so in one line, names the headless way, and exits 1.
if(TARGET shroomguard AND SDL2_FOUND)
  add_test(NAME Screenshot.NoDisplaySaysHowToSeeTheGame
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:shroomguard>
                   "-DARGUMENTS=--data-dir|${CMAKE_CURRENT_BINARY_DIR}/no-display-data" -DEXPECT_CODE=1
                   "-DEXPECT_STDERR=^shroomguard: [^\n]*xvfb-run shroomguard --screenshot FILE\\.png[^\n]*\n$"
                   -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
  set_tests_properties(Screenshot.NoDisplaySaysHowToSeeTheGame PROPERTIES
                       ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;SDL_VIDEODRIVER=unset:"
                       TIMEOUT 30)
  add_test(NAME Screenshot.ScriptNeedsDataDir
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:shroomguard>
                   "-DARGUMENTS=--screenshot|${CMAKE_CURRENT_BINARY_DIR}/never.png|--script|${CMAKE_CURRENT_LIST_DIR}/scripts/step50.sgs"
                   -DEXPECT_CODE=2 "-DEXPECT_STDERR=needs --data-dir"
                   -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
  set_tests_properties(Screenshot.ScriptNeedsDataDir PROPERTIES
                       ENVIRONMENT_MODIFICATION "SHROOMGUARD_DATA_DIR=unset:" TIMEOUT 30)
endif()
