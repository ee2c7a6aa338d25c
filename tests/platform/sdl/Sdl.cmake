# SPDX-License-Identifier: MIT
# The SDL backend's own tests, on SDL's offscreen video driver: no display is needed.
# Their sources end in .cc, so that the headless tests' glob leaves them out.
if(TARGET shroomguard_sdl)
  add_executable(shroomguard_sdl_tests ${CMAKE_CURRENT_LIST_DIR}/SceneRendererTest.cc)
  target_include_directories(shroomguard_sdl_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(shroomguard_sdl_tests PRIVATE shroomguard_tools shroomguard_sdl GTest::gtest_main)
  sg_warnings(shroomguard_sdl_tests)
  gtest_discover_tests(shroomguard_sdl_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
endif()
