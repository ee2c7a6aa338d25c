# SPDX-License-Identifier: MIT
# The player's data folder against SDL's own choice of it (built only with the window).
if(SDL2_FOUND)
  add_executable(shroomguard_sdl_folder_tests ${CMAKE_CURRENT_LIST_DIR}/UserDataFolderSdlTest.cc)
  target_link_libraries(shroomguard_sdl_folder_tests PRIVATE shroomguard_core PkgConfig::SDL2 GTest::gtest_main)
  sg_warnings(shroomguard_sdl_folder_tests)
  gtest_discover_tests(shroomguard_sdl_folder_tests)
endif()
