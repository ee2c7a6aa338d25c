# SPDX-License-Identifier: MIT
# Installs the build into a staging folder as a package would (prefix /usr, DESTDIR) and
# checks that each file is where a desktop looks for it, and that nothing else is there.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DBINDIR=bin|games -DWINDOW=ON|OFF
#         -DICON_SIZES="16;24;..." -P CheckLayout.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${errors}")
endif()

set(expected
    usr/${BINDIR}/shroomguard
    usr/share/man/man6/shroomguard.6.gz
    usr/share/doc/shroomguard/copyright
    usr/share/doc/shroomguard/changelog.gz
    usr/share/doc/shroomguard/README.md)
if(WINDOW)
  list(APPEND expected
       usr/share/applications/${APP_ID}.desktop
       usr/share/metainfo/${APP_ID}.metainfo.xml
       usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "the install differs from the layout:\n  missing: ${missing}\n  not expected: ${extra}")
endif()

# Each picture is the size its folder names (the width and height of a PNG's header).
foreach(size IN LISTS ICON_SIZES)
  if(NOT WINDOW)
    break()
  endif()
  set(png ${STAGE}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} signature LIMIT 8 HEX)
  file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${dimensions}" 0 8 width_hex)
  string(SUBSTRING "${dimensions}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png}: not a ${size} x ${size} PNG (signature ${signature}, ${width} x ${height})")
  endif()
endforeach()

foreach(gz usr/share/man/man6/shroomguard.6.gz usr/share/doc/shroomguard/changelog.gz)
  file(READ ${STAGE}/${gz} magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "${gz} is not gzip'd")
  endif()
endforeach()
message(STATUS "installed as laid out: ${installed}")
