# SPDX-License-Identifier: MIT
# `shroomguard replay` and `shroomguard report` on a bot's battle recorded by
# replay_fixture: the replay matches, a changed one names its frame, a damaged or
# foreign file is refused, the printed script ends where the replay ends, and the
# report carries the last replay, the log and the saves.
#   cmake -DPROGRAM=shroomguard -DFIXTURE=replay_fixture -DWORK=folder -DFOREIGN=file -P ReplayCommands.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

macro(sg_run expect_code)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL ${expect_code})
    message(FATAL_ERROR "${ARGN}\nexit code ${code}, expected ${expect_code}\nstdout: ${out}\nstderr: ${err}")
  endif()
endmacro()
macro(sg_expect text regex)
  if(NOT "${text}" MATCHES "${regex}")
    message(FATAL_ERROR "expected ${regex} in:\n${text}")
  endif()
endmacro()

sg_run(0 ${FIXTURE} ${WORK})

# The recorded battle replays as it was played.
sg_run(0 ${PROGRAM} replay ${WORK}/battle.sgr)
sg_expect("${out}" "^\\{\"mode\":\"Campaing\",\"level\":3,\"end\":\"(won|lost)\",.*\"matched\":true\\}\n$")
string(JSON won GET "${out}" won)
string(JSON kept GET "${out}" mushroomsKept)
sg_run(0 ${PROGRAM} replay ${WORK}/battle.sgr --report)
sg_expect("${out}" "\"lanes\":\\[\\{\"lane\":1,\"defendersPlaced\":[0-9]+,")

# One tap moved: the replay parts from the recording and says where.
sg_run(1 ${PROGRAM} replay ${WORK}/changed.sgr)
sg_expect("${out}" "\"matched\":false,.*\"divergedAtFrame\":[0-9]+")
sg_expect("${err}" "^shroomguard: the replay parted from its recording at frame [0-9]+: ")

# Damaged or foreign: refused with the reason, nothing printed.
sg_run(2 ${PROGRAM} replay ${WORK}/cut.sgr)
sg_expect("${err}" "^error: [^\n]*cut.sgr: damaged replay: its checksum does not match")
sg_run(2 ${PROGRAM} replay ${FOREIGN})
sg_expect("${err}" "not a Shroomguard replay")
sg_run(2 ${PROGRAM} replay ${WORK}/nowhere.sgr)
sg_expect("${err}" "^error: no file ")

# As a script, run in a folder of the recorded saves with the recorded seed, it ends
# where the replay ends.
sg_run(0 ${PROGRAM} replay ${WORK}/battle.sgr --script)
file(WRITE ${WORK}/battle.sgs "${out}")
string(REGEX MATCH "\n#! save ([^\n]*)" saves "${out}")
file(WRITE ${WORK}/saves.json "${CMAKE_MATCH_1}")
string(REGEX MATCH "\n#! seed ([0-9]+)" seed "${out}")
set(seed ${CMAKE_MATCH_1})
sg_run(0 ${PROGRAM} save import ${WORK}/saves.json --data-dir ${WORK}/script-data)
sg_run(0 ${PROGRAM} script ${WORK}/battle.sgs --data-dir ${WORK}/script-data --seed ${seed})
string(REGEX MATCH "[^\n]+\n$" last "${out}")
string(JSON isWin GET "${last}" isWin)
string(JSON countMushroom GET "${last}" countMushroom)
if(NOT isWin STREQUAL won OR NOT countMushroom EQUAL kept)
  message(FATAL_ERROR "the script ended with isWin ${isWin} and ${countMushroom} mushrooms; the replay with won ${won} and ${kept}")
endif()

# The report: the newest replay of the folder, the log's lines, the saves.
file(MAKE_DIRECTORY ${WORK}/report-data/replays)
file(COPY_FILE ${WORK}/cut.sgr ${WORK}/report-data/replays/20250101-000000-000-level03-lost.sgr)
file(COPY_FILE ${WORK}/battle.sgr ${WORK}/report-data/replays/20250102-000000-000-level03-won.sgr)
file(WRITE ${WORK}/report-data/log.txt "info: the first line\nwarning: the last line\n")
sg_run(0 ${PROGRAM} report --data-dir ${WORK}/report-data)
string(STRIP "${out}" report)
sg_expect("${report}" "report-data/bug-report.json$")
file(READ ${report} json)
string(JSON name GET "${json}" replay name)
string(JSON base64 GET "${json}" replay base64)
string(JSON lastLine GET "${json}" log 1)
string(JSON version GET "${json}" version)
string(JSON progress GET "${json}" saves gm.dat maxLevel)
file(SIZE ${WORK}/battle.sgr size)
string(LENGTH "${base64}" length)
math(EXPR expected "(${size} + 2) / 3 * 4")
if(NOT name STREQUAL "20250102-000000-000-level03-won.sgr" OR NOT length EQUAL expected OR
   NOT base64 MATCHES "^U0dSRVBMQV" OR NOT lastLine STREQUAL "warning: the last line" OR version STREQUAL "")
  message(FATAL_ERROR "the report does not hold the newest replay, the log and the version:\n${json}")
endif()
