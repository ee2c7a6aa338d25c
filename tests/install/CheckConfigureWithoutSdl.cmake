# SPDX-License-Identifier: MIT
# Configuring the window's build where pkg-config finds no SDL2 stops at once, naming the
# Debian packages to install and the option that builds the game without its window.
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... -P CheckConfigureWithoutSdl.cmake
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${BINARY_DIR}/no-pkg-config
                        ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR} -DSG_WITH_SDL=ON
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \n]+" " " said "${err}")
if(code EQUAL 0)
  message(FATAL_ERROR "the configure without SDL2 succeeded")
endif()
foreach(needed "libsdl2-dev" "libfontconfig-dev" "-DSG_WITH_SDL=OFF")
  string(FIND "${said}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the configure without SDL2 does not name ${needed}:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${BINARY_DIR}")
