# SPDX-License-Identifier: MIT
# The long runs as a tool of their own: `shroomguard_reliability monkey|soak ...`.
# Their short versions run in ctest as part of shroomguard_tests.
file(GLOB SG_RELIABILITY_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER SG_RELIABILITY_SOURCES EXCLUDE REGEX "Test\\.cpp$")
add_executable(shroomguard_reliability ${CMAKE_CURRENT_LIST_DIR}/ReliabilityMain.cc ${SG_RELIABILITY_SOURCES})
target_include_directories(shroomguard_reliability PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(shroomguard_reliability PRIVATE shroomguard_tools)
sg_warnings(shroomguard_reliability)
