# SPDX-License-Identifier: MIT
# The command line of the game, run as a player would run it.
set(SG_RUN ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
set(SG_APP_DATA ${CMAKE_CURRENT_BINARY_DIR}/cli-data)
set(SG_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts)

function(sg_cli_test name)
  cmake_parse_arguments(T "SAME_AS_SECOND_RUN;EMPTY_STDOUT" "CODE;STDOUT;STDERR;FRESH_DIR" "COMMAND" ${ARGN})
  string(JOIN "|" joined ${T_COMMAND})
  set(args -DPROGRAM=$<TARGET_FILE:shroomguard> "-DARGUMENTS=${joined}" -DEXPECT_CODE=${T_CODE})
  if(DEFINED T_STDOUT)
    list(APPEND args "-DEXPECT_STDOUT=${T_STDOUT}")
  endif()
  if(DEFINED T_STDERR)
    list(APPEND args "-DEXPECT_STDERR=${T_STDERR}")
  endif()
  if(T_SAME_AS_SECOND_RUN)
    list(APPEND args -DSAME_AS_SECOND_RUN=ON)
  endif()
  if(DEFINED T_FRESH_DIR)
    list(APPEND args "-DFRESH_DIR=${T_FRESH_DIR}")
  endif()
  if(T_EMPTY_STDOUT)
    list(APPEND args -DEXPECT_EMPTY_STDOUT=ON)
  endif()
  add_test(NAME cli.${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
endfunction()

sg_cli_test(help CODE 0 COMMAND --help STDOUT "usage: shroomguard")
sg_cli_test(version CODE 0 COMMAND --version STDOUT "^shroomguard [0-9]+\\.[0-9]+\\.[0-9]+\n$")
sg_cli_test(unknown_option CODE 2 COMMAND --frobnicate STDERR "^shroomguard: unknown option --frobnicate\nusage:")
sg_cli_test(unknown_command CODE 2 COMMAND dance STDERR "^shroomguard: unknown command dance\nusage:")
sg_cli_test(seed_not_a_number CODE 2 COMMAND script x.sgs --seed=abc STDERR "--seed needs a number")
sg_cli_test(script_needs_data_dir CODE 2 COMMAND script ${SG_SCRIPTS}/step50.sgs STDERR "needs --data-dir")
sg_cli_test(script_malformed CODE 2 COMMAND script ${SG_SCRIPTS}/malformed.sgs --data-dir ${SG_APP_DATA}
            STDERR "^error: line 3: step needs a whole number of steps\n$" EMPTY_STDOUT)
sg_cli_test(script_missing_file CODE 2 COMMAND script ${SG_SCRIPTS}/nowhere.sgs --data-dir ${SG_APP_DATA}
            STDERR "cannot open script")
sg_cli_test(script_step50 CODE 0 COMMAND script ${SG_SCRIPTS}/step50.sgs --data-dir=${SG_APP_DATA}/a
            FRESH_DIR ${SG_APP_DATA}/a STDOUT "^\\{\"step\":50,\"gameTime\":1\\.0,")
sg_cli_test(script_same_seed_same_dumps CODE 0 COMMAND script ${SG_SCRIPTS}/waves.sgs --seed 7 --data-dir ${SG_APP_DATA}/b
            FRESH_DIR ${SG_APP_DATA}/b SAME_AS_SECOND_RUN)

# One game per data folder: while another process holds the folder's lock (flock(1)
# takes the same advisory lock the game takes), a second game says so and exits 1.
set(SG_HELD_DATA ${CMAKE_CURRENT_BINARY_DIR}/cli-held)
add_test(NAME cli.script_folder_in_use
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=sh
                 "-DARGUMENTS=-c|mkdir -p \"$0\" && exec flock \"$0/lock\" \"$1\" script \"$2\" --data-dir \"$0\"|${SG_HELD_DATA}|$<TARGET_FILE:shroomguard>|${SG_SCRIPTS}/step50.sgs"
                 -DEXPECT_CODE=1 "-DEXPECT_STDERR=^error: the data folder [^\n]*cli-held is in use by another game of Shroomguard; close that one first\n$"
                 -DEXPECT_EMPTY_STDOUT=ON -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
add_test(NAME cli.save_import_folder_in_use
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=sh
                 "-DARGUMENTS=-c|mkdir -p \"$0\" && exec flock \"$0/lock\" \"$1\" save import \"$2\" --data-dir \"$0\"|${SG_HELD_DATA}|$<TARGET_FILE:shroomguard>|${CMAKE_SOURCE_DIR}/docs/screenshots/levels-save.json"
                 -DEXPECT_CODE=1 "-DEXPECT_STDERR=is in use by another game of Shroomguard; close that one first; nothing was written\n$"
                 -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
if(TARGET shroomguard AND SDL2_FOUND)
  find_program(SG_XVFB_RUN xvfb-run)
  if(SG_XVFB_RUN)
    add_test(NAME cli.window_folder_in_use
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=sh
                     "-DARGUMENTS=-c|mkdir -p \"$0\" && exec flock \"$0/lock\" xvfb-run -a \"$1\" --data-dir \"$0\" --screenshot \"$0/never.png\"|${SG_HELD_DATA}|$<TARGET_FILE:shroomguard>"
                     -DEXPECT_CODE=1 "-DEXPECT_STDERR=shroomguard: the data folder [^\n]*cli-held is in use by another game"
                     -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
    set_tests_properties(cli.window_folder_in_use PROPERTIES TIMEOUT 60 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_AUDIODRIVER=dummy")
  endif()
endif()
set_tests_properties(cli.script_folder_in_use cli.save_import_folder_in_use PROPERTIES RESOURCE_LOCK cli-held)
if(TEST cli.window_folder_in_use)
  # xvfb-run -a picks a free display by looking, so two at once can pick the same one.
  set_tests_properties(cli.window_folder_in_use PROPERTIES RESOURCE_LOCK "cli-held;display")
endif()

sg_cli_test(version_takes_nothing_more CODE 2 COMMAND --version extra
            STDERR "^shroomguard: option --version takes no command or file, not extra\nusage:")
sg_cli_test(script_folder CODE 2 COMMAND script ${SG_SCRIPTS} --data-dir ${SG_APP_DATA}
            STDERR "^error: cannot open script [^\n]*scripts: it is a folder\n$" EMPTY_STDOUT)

# A sim cut short (Ctrl-C) leaves nothing in the temporary folder: its runs keep their
# saves in memory.
add_test(NAME cli.sim_interrupted_leaves_nothing
         COMMAND sh -c "d=$(mktemp -d) && TMPDIR=\"$d\" timeout -s INT 2 \"$0\" sim --all --runs 50 > /dev/null; left=$(ls -A \"$d\"); rm -rf \"$d\"; [ -z \"$left\" ] || { echo \"left behind: $left\"; exit 1; }"
                 $<TARGET_FILE:shroomguard>)
set_tests_properties(cli.sim_interrupted_leaves_nothing PROPERTIES TIMEOUT 30)

# Only the player's folder is written: with --data-dir nothing under HOME, without it the
# XDG data folder (the save tools, and the window when xvfb-run is there).
set(SG_FOLDER_CHECK -DPROGRAM=$<TARGET_FILE:shroomguard> -DSAVE_JSON=${CMAKE_SOURCE_DIR}/docs/screenshots/levels-save.json
                    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/only-the-players-folder)
find_program(SG_XVFB_RUN xvfb-run)
if(SDL2_FOUND AND SG_XVFB_RUN)
  list(APPEND SG_FOLDER_CHECK -DXVFB_RUN=${SG_XVFB_RUN})
endif()
add_test(NAME cli.only_the_players_folder_is_written
         COMMAND ${CMAKE_COMMAND} ${SG_FOLDER_CHECK} -P ${CMAKE_CURRENT_LIST_DIR}/CheckDataFolder.cmake)
set_tests_properties(cli.only_the_players_folder_is_written PROPERTIES TIMEOUT 120 RESOURCE_LOCK display
                     ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
