# SPDX-License-Identifier: MIT
# The game of a build without the window: no SDL or fontconfig among the libraries it
# needs, and playing exits 1 with one line that names the headless way.
#   cmake -DPROGRAM=path/to/shroomguard -DOBJDUMP=path/to/objdump -P CheckHeadless.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "objdump -p ${PROGRAM} exited with ${code}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT needed)
  message(FATAL_ERROR "objdump lists no libraries that ${PROGRAM} needs")
endif()
if(needed MATCHES "SDL|fontconfig")
  message(FATAL_ERROR "a build without the window links the window's libraries: ${needed}")
endif()

execute_process(COMMAND ${PROGRAM} --data-dir ${CMAKE_CURRENT_BINARY_DIR}/headless-data
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "^shroomguard: this build has no window[^\n]*shroomguard script FILE[^\n]*\n$")
  message(FATAL_ERROR "playing in a build without the window: exit ${code}, stderr:\n${err}")
endif()
message(STATUS "${needed}")
