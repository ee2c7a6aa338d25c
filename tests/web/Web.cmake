# SPDX-License-Identifier: MIT
# The browser test: where emscripten, Chromium, node and npm are found, ./web builds the
# page (the libraries it builds once stay in build/web-deps) and headless Chromium plays
# it (browser-test.js). Once per ./test: with the desktop's full build, not the
# sanitizers' or the headless one (the page holds nothing of theirs).
find_program(SG_EMCC emcc)
find_program(SG_CHROMIUM NAMES chromium chromium-browser)
find_program(SG_NODE node)
find_program(SG_NPM npm)
if(NOT (SG_EMCC AND SG_CHROMIUM AND SG_NODE AND SG_NPM) OR NOT SG_WITH_SDL OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  return()
endif()

add_test(NAME WebBundle COMMAND ${PROJECT_SOURCE_DIR}/web)
set_tests_properties(WebBundle PROPERTIES FIXTURES_SETUP web_bundle TIMEOUT 2400)
add_test(NAME WebBrowserPlay COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run-browser-test.sh)
set_tests_properties(WebBrowserPlay PROPERTIES FIXTURES_REQUIRED web_bundle TIMEOUT 600
                     ENVIRONMENT "SG_CHROMIUM=${SG_CHROMIUM}")
