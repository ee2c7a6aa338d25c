# SPDX-License-Identifier: MIT
# The game writes only the player's folder: with --data-dir nothing appears under HOME
# or XDG_DATA_HOME, and without it the saves go to the XDG data folder. Each run gets
# fresh scratch folders for HOME and XDG_DATA_HOME.
#   cmake -DPROGRAM=path -DSAVE_JSON=file -DWORK=folder [-DXVFB_RUN=path] -P CheckDataFolder.cmake
# With XVFB_RUN the window is checked too, from a screenshot of its main screen; the
# graphics libraries keep caches of their own, sent to XDG_CACHE_HOME out of the way.

set(run 0)
# Fresh scratch folders for the next run: `home`, `xdg` (XDG_DATA_HOME, unless
# `data_home` is "unset") and `given` (for --data-dir, not made here).
macro(sg_scratch data_home)
  math(EXPR run "${run} + 1")
  set(home ${WORK}/${run}/home)
  set(xdg ${WORK}/${run}/xdg)
  set(given ${WORK}/${run}/given)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${home} ${xdg} ${WORK}/${run}/caches)
  set(environment --unset=SHROOMGUARD_DATA_DIR HOME=${home} XDG_CACHE_HOME=${WORK}/${run}/caches
                  XDG_CONFIG_HOME=${WORK}/${run}/caches SDL_AUDIODRIVER=dummy)
  if("${data_home}" STREQUAL "unset")
    list(APPEND environment --unset=XDG_DATA_HOME)
  else()
    list(APPEND environment XDG_DATA_HOME=${xdg})
  endif()
endmacro()

macro(sg_run)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit code ${code}\n${ARGN}\nstdout: ${out}\nstderr: ${err}")
  endif()
endmacro()

function(sg_expect_empty folder)
  file(GLOB_RECURSE found LIST_DIRECTORIES true ${folder}/*)
  if(found)
    string(REPLACE ";" "\n  " found "${found}")
    message(FATAL_ERROR "run ${run}: ${folder} should have stayed empty, but holds:\n  ${found}")
  endif()
endfunction()

function(sg_expect_file path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "run ${run}: ${path} was not written")
  endif()
endfunction()

# The save tools.
sg_scratch(unset)
sg_run(${PROGRAM} save import ${SAVE_JSON} --data-dir ${given})
sg_expect_file(${given}/gm.dat)
sg_expect_empty(${home})
sg_scratch(set)
sg_run(${PROGRAM} save import ${SAVE_JSON})
sg_expect_file(${xdg}/Shroomguard/gm.dat)
sg_expect_file(${xdg}/Shroomguard/ads.dat)
sg_expect_empty(${home})
sg_scratch(unset)
sg_run(${PROGRAM} save import ${SAVE_JSON})
sg_expect_file(${home}/.local/share/Shroomguard/gm.dat)
sg_scratch(unset)
sg_run(${PROGRAM} save show)
sg_expect_empty(${home})

# Play, in the window.
if(XVFB_RUN)
  sg_scratch(unset)
  sg_run(${XVFB_RUN} -a ${PROGRAM} --data-dir ${given} --screenshot ${WORK}/${run}/shot.png)
  sg_expect_file(${given}/lock)
  sg_expect_empty(${home})
  sg_scratch(set)
  sg_run(${XVFB_RUN} -a ${PROGRAM} --screenshot ${WORK}/${run}/shot.png)
  sg_expect_file(${xdg}/Shroomguard/lock)
  sg_expect_empty(${home})
endif()
