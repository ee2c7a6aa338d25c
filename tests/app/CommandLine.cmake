# The command line of the game, run as a player would run it.
set(SG_RUN ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)
set(SG_APP_DATA ${CMAKE_CURRENT_BINARY_DIR}/cli-data)
set(SG_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scripts)

function(sg_cli_test name)
  cmake_parse_arguments(T "SAME_AS_SECOND_RUN;EMPTY_STDOUT" "CODE;STDOUT;STDERR" "COMMAND" ${ARGN})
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
            STDOUT "^\\{\"step\":50,\"gameTime\":1\\.0,")
sg_cli_test(script_same_seed_same_dumps CODE 0 COMMAND script ${SG_SCRIPTS}/waves.sgs --seed 7 --data-dir ${SG_APP_DATA}/b
            SAME_AS_SECOND_RUN)
