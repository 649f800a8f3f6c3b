# The browser build (emcmake): the same libraries on platform/web, with the browser's own entry,
# clock and backend from web/. The program, the packs, the page, manifest, service worker and
# icons are made in one folder and written from there, named by their contents, to the site.
set(KWENDO_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and the program go")
set(KWENDO_WEB_MADE ${CMAKE_BINARY_DIR}/page)
# The nested pump keeps many frames on the stack while it waits for the browser.
set(KWENDO_ASYNC -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -fexceptions)

target_compile_options(kwendo_toolkit PUBLIC -fexceptions)
# What both of the page's programs, the game and the recorder, stand on: the browser's clock and
# canvas, the language the page chose and the packs it fetched.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/web/(main|closed_curtains|recorded_voice)\\.cpp$")
add_library(kwendo_web STATIC ${WEB_SOURCES})
target_link_libraries(kwendo_web PUBLIC kwendo_media kwendo_platform)
add_executable(kwendo ${CMAKE_SOURCE_DIR}/web/main.cpp ${CMAKE_SOURCE_DIR}/web/closed_curtains.cpp
  ${CMAKE_SOURCE_DIR}/web/recorded_voice.cpp)
target_link_libraries(kwendo PRIVATE kwendo_game kwendo_web)
# SDL's audio reaches for two library functions that emcc would otherwise leave out; CMake
# would mangle their '$' on the command line, so they come from a file.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
# Only the game's own code waits for the browser, and it is C++: Asyncify instruments the
# functions whose names carry a parameter list, main, and the calls through a function pointer
# that may lead to them (dynCall_*). The C libraries under the game (SDL, fonts, JPEG, brotli,
# zip, resampling, the C library's own) never wait and call back into nothing that does: left as
# they are, the program is smaller and quicker, also for the browser to compile at first call.
file(WRITE ${CMAKE_BINARY_DIR}/asyncify_only.json "[\"main\", \"dynCall_*\", \"*(*)*\"]")
set_target_properties(kwendo PROPERTIES LINK_DEPENDS ${CMAKE_BINARY_DIR}/asyncify_only.json)
# The page's program reads no files (its pictures and sounds come in packs): without
# emscripten's file system its script is a third smaller, and the tap waits for less.
# The browser compiles a busy function a second time, optimised, in a background job that takes
# a processor from the page while the game starts: a function called from one place is drawn
# into its caller only while small, and the small allocator's functions are small too (dlmalloc's
# one took 70 ms).
target_link_options(kwendo PRIVATE ${KWENDO_ASYNC} -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFILESYSTEM=0
  -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=200 -sMALLOC=emmalloc
  -sASYNCIFY_ONLY=@${CMAKE_BINARY_DIR}/asyncify_only.json
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json)
set_target_properties(kwendo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KWENDO_WEB_MADE} SUFFIX .js)

# The recorder (?record), a program of its own that the page fetches only for the adult who
# records a voice: the game's page stays as small as it was. It keeps the voices in a folder
# of emscripten's file system that lies in the browser's IndexedDB.
file(GLOB WEB_RECORDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/recorder/*.cpp)
add_executable(kwendo-recorder ${WEB_RECORDER_SOURCES})
# The game's command line: --language and --voice, as the page hands them on.
target_link_libraries(kwendo-recorder PRIVATE kwendo_recorder kwendo_web kwendo_game)
set_target_properties(kwendo-recorder PROPERTIES LINK_DEPENDS ${CMAKE_BINARY_DIR}/asyncify_only.json)
target_link_options(kwendo-recorder PRIVATE ${KWENDO_ASYNC} -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFILESYSTEM=1
  -lidbfs.js -sASYNCIFY_ONLY=@${CMAKE_BINARY_DIR}/asyncify_only.json
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json)
set_target_properties(kwendo-recorder PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KWENDO_WEB_MADE} SUFFIX .js)

# The page's first script with the page's words of every language in it, for its first paint to
# choose from.
file(READ ${CMAKE_SOURCE_DIR}/assets/texts/page.json PAGE_WORDS)
configure_file(${CMAKE_SOURCE_DIR}/web/page/before-paint.js ${CMAKE_BINARY_DIR}/before-paint.js @ONLY)
file(GLOB KWENDO_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
list(FILTER KWENDO_PAGE_FILES EXCLUDE REGEX "/before-paint\\.js$")
# The pictures and sounds every language shares in a pack, and each language's recordings and
# worded pictures in one of its own, German's too, fetched beside the program: only the chosen
# language's.
kwendo_packs(KWENDO_PACKS ${KWENDO_WEB_MADE})
set(KWENDO_ICONS ${CMAKE_SOURCE_DIR}/assets/icons/kwendo-128.png ${CMAKE_SOURCE_DIR}/assets/icons/kwendo-256.png)
add_custom_target(kwendo_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${KWENDO_PAGE_FILES} ${CMAKE_BINARY_DIR}/before-paint.js ${KWENDO_ICONS} ${KWENDO_WEB_MADE}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/web/make_site.py ${KWENDO_WEB_MADE} ${KWENDO_WEB_OUT} ${CMAKE_BINARY_DIR}/compressed
  DEPENDS ${KWENDO_PACKS}
  USES_TERMINAL  # its line about compressing shows as it starts
  VERBATIM)
add_dependencies(kwendo_page kwendo kwendo-recorder)
