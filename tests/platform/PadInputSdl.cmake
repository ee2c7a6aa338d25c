# SPDX-License-Identifier: MIT
# The game controllers' table and events against SDL's own (built only with the window).
if(SDL2_FOUND)
  add_executable(shroomguard_sdl_pad_tests ${CMAKE_CURRENT_LIST_DIR}/PadInputSdlTest.cc)
  target_link_libraries(shroomguard_sdl_pad_tests PRIVATE shroomguard_sdl GTest::gtest_main)
  sg_warnings(shroomguard_sdl_pad_tests)
  gtest_discover_tests(shroomguard_sdl_pad_tests)
endif()
