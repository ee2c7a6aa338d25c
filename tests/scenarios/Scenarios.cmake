# SPDX-License-Identifier: MIT
# Scenario scripts: every tests/scenarios/*.sgs is one ctest entry.
add_executable(scenario_check ${CMAKE_CURRENT_LIST_DIR}/ScenarioCheck.cpp)
target_link_libraries(scenario_check PRIVATE shroomguard_tools)
sg_warnings(scenario_check)
file(GLOB SG_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sgs)
foreach(scenario ${SG_SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME scenario.${name} COMMAND scenario_check ${scenario})
endforeach()
