# SPDX-License-Identifier: MIT
# Runs one command and checks its exit code and output.
#   cmake -DPROGRAM=path -DARGUMENTS="a|b|c" -DEXPECT_CODE=N [-DEXPECT_STDOUT=regex]
#         [-DEXPECT_STDERR=regex] [-DEXPECT_EMPTY_STDOUT=ON] [-DSAME_AS_SECOND_RUN=ON]
#         [-DFRESH_DIR=path] -P RunCommand.cmake
# FRESH_DIR is emptied before every run (a data folder, so the saves of one run cannot
# change the next).
string(REPLACE "|" ";" arguments "${ARGUMENTS}")

macro(sg_run out_var err_var code_var)
  if(DEFINED FRESH_DIR)
    file(REMOVE_RECURSE "${FRESH_DIR}")
  endif()
  execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE ${code_var} OUTPUT_VARIABLE ${out_var}
                  ERROR_VARIABLE ${err_var})
endmacro()

sg_run(out err code)
if(NOT code EQUAL EXPECT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
  message(FATAL_ERROR "stdout does not match ${EXPECT_STDOUT}:\n${out}")
endif()
if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr does not match ${EXPECT_STDERR}:\n${err}")
endif()
if(DEFINED EXPECT_EMPTY_STDOUT AND NOT out STREQUAL "")
  message(FATAL_ERROR "stdout should be empty:\n${out}")
endif()
if(SAME_AS_SECOND_RUN)
  sg_run(out2 err2 code2)
  if(NOT out STREQUAL out2)
    message(FATAL_ERROR "two runs printed different output:\n${out}\n---\n${out2}")
  endif()
endif()
