# SPDX-License-Identifier: MIT
# The browser build: the game as a static page (index.html, shroomguard.js, .wasm and
# the preloaded font in .data), linked against SDL2, SDL2_ttf, SDL2_mixer and SDL2_image
# built for the browser. ./web configures it under emcmake with the folder of those
# libraries as CMAKE_FIND_ROOT_PATH, and SG_WEB_BUNDLE_DIR as the folder of the page.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "SG_WEB builds for the browser: configure it with emcmake (./web does)")
endif()
set(SG_WEB_BUNDLE_DIR "${CMAKE_BINARY_DIR}/bundle" CACHE PATH "Where the page is written")
set(SG_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "The font the page preloads")

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# SDL2_image's package asks for libpng even when stb reads and miniz writes its PNGs,
# as here; it links none of it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)

# The same layers as the desktop's: the SDL backend over these libraries, then the page's
# loop and its part of the platform over the tools.
file(GLOB_RECURSE SG_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
list(FILTER SG_SDL_SOURCES EXCLUDE REGEX "/FontFile\\.cpp$")  # fontconfig's search: the page preloads its font
add_library(shroomguard_sdl STATIC ${SG_SDL_SOURCES})
target_link_libraries(shroomguard_sdl PUBLIC shroomguard_core SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static
                                             SDL2_mixer::SDL2_mixer-static SDL2_image::SDL2_image-static)
sg_warnings(shroomguard_sdl)

file(GLOB SG_WEB_SOURCES CONFIGURE_DEPENDS src/app/WebMain.cpp src/app/PlayFrame.cpp src/platform/web/*.cpp)
add_executable(shroomguard_web ${SG_WEB_SOURCES})
set_target_properties(shroomguard_web PROPERTIES OUTPUT_NAME shroomguard RUNTIME_OUTPUT_DIRECTORY "${SG_WEB_BUNDLE_DIR}")
target_link_libraries(shroomguard_web PRIVATE shroomguard_tools shroomguard_sdl)
target_compile_definitions(shroomguard_web PRIVATE SG_FONT_FILE="/fonts/DejaVuSans.ttf")
# What SDL's own JavaScript calls, as emscripten's port of SDL asks for; in a file, as
# no shell then reads the names' "$" as its own.
file(WRITE "${CMAKE_BINARY_DIR}/sdl-library-functions.json" [=[["$autoResumeAudioContext", "$dynCall"]]=])
target_link_options(shroomguard_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-library-functions.json"
  -lidbfs.js
  "--preload-file=${SG_WEB_FONT}@/fonts/DejaVuSans.ttf")
sg_warnings(shroomguard_web)

# The window's icon is built in, as on the desktop (cmake/Install.cmake); the page shows
# the same picture in its tab.
file(READ data/shroomguard.svg SG_ICON_SVG)
configure_file(cmake/AppIcon.h.in "${PROJECT_BINARY_DIR}/generated/AppIcon.h" @ONLY)
configure_file(data/shroomguard.svg "${SG_WEB_BUNDLE_DIR}/icon.svg" COPYONLY)

# The page itself; the script beside it is what the link writes.
configure_file(data/web/index.html "${SG_WEB_BUNDLE_DIR}/index.html" COPYONLY)
