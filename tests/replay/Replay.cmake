# SPDX-License-Identifier: MIT
# The replay commands of the command line, run as a player and a bug's reporter would.
add_executable(replay_fixture ${CMAKE_CURRENT_LIST_DIR}/ReplayFixture.cc)
target_link_libraries(replay_fixture PRIVATE shroomguard_tools)
sg_warnings(replay_fixture)

add_test(NAME cli.replay_commands
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:shroomguard> -DFIXTURE=$<TARGET_FILE:replay_fixture>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/replay-commands -DFOREIGN=${CMAKE_SOURCE_DIR}/docs/screenshots/levels-save.json
                 -P ${CMAKE_CURRENT_LIST_DIR}/ReplayCommands.cmake)
set_tests_properties(cli.replay_commands PROPERTIES TIMEOUT 300)
