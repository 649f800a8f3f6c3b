# The Windows build (windows/toolchain.cmake): one static kwendo.exe, its icon, version
# information and manifest built in; beside it the portable zip and the installer.
set(KWENDO_WINDOWS_OUT ${CMAKE_BINARY_DIR} CACHE PATH "Where the program and its downloads go")

# The icon in every size Explorer asks for, from the desktop's.
set(KWENDO_ICO ${CMAKE_BINARY_DIR}/kwendo.ico)
set(icons ${CMAKE_SOURCE_DIR}/assets/icons)
add_custom_command(OUTPUT ${KWENDO_ICO}
  COMMAND convert ${icons}/kwendo-256.png ${icons}/kwendo-64.png ${icons}/kwendo-48.png ${icons}/kwendo-32.png
    ( ${icons}/kwendo-32.png -resize 16x16 ) ${KWENDO_ICO}
  DEPENDS ${icons}/kwendo-256.png ${icons}/kwendo-64.png ${icons}/kwendo-48.png ${icons}/kwendo-32.png VERBATIM)
set(KWENDO_MANIFEST ${CMAKE_BINARY_DIR}/kwendo.manifest)
configure_file(${CMAKE_SOURCE_DIR}/windows/kwendo.manifest ${KWENDO_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/windows/kwendo.rc.in ${CMAKE_BINARY_DIR}/kwendo.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/kwendo.rc PROPERTIES OBJECT_DEPENDS "${KWENDO_ICO};${KWENDO_MANIFEST}")

add_executable(kwendo WIN32 ${CMAKE_SOURCE_DIR}/app/main.cpp ${CMAKE_BINARY_DIR}/kwendo.rc)
# Everything in the one file: the C and C++ runtimes and the threads too, no DLL beside it.
target_link_libraries(kwendo PRIVATE kwendo_game kwendo_recorder)
target_link_options(kwendo PRIVATE -static -static-libgcc -static-libstdc++ -s)
set_target_properties(kwendo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KWENDO_WINDOWS_OUT})

# What users download: the portable zip (the program, the licences, a short read-me) and
# the installer.
set(KWENDO_ZIP ${KWENDO_WINDOWS_OUT}/kwendo-${PROJECT_VERSION}-windows-x64.zip)
set(KWENDO_SETUP ${KWENDO_WINDOWS_OUT}/kwendo-${PROJECT_VERSION}-setup.exe)
set(staged ${CMAKE_BINARY_DIR}/zip/Kwendo)
configure_file(${CMAKE_SOURCE_DIR}/windows/README.txt ${staged}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${staged}/LICENSE.txt COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/copyright ${staged}/COPYRIGHT.txt COPYONLY)
add_custom_command(OUTPUT ${KWENDO_ZIP}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kwendo> ${staged}/
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KWENDO_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip ${CMAKE_COMMAND} -E tar cf ${KWENDO_ZIP} --format=zip Kwendo
  DEPENDS kwendo ${staged}/README.txt ${staged}/LICENSE.txt ${staged}/COPYRIGHT.txt VERBATIM)
add_custom_command(OUTPUT ${KWENDO_SETUP}
  COMMAND makensis -V2 -DVERSION=${PROJECT_VERSION} -DSTAGED=${staged} -DICON=${KWENDO_ICO}
    -DOUTFILE=${KWENDO_SETUP} ${CMAKE_SOURCE_DIR}/windows/installer.nsi
  DEPENDS ${KWENDO_ZIP} ${CMAKE_SOURCE_DIR}/windows/installer.nsi VERBATIM)
add_custom_target(kwendo_downloads ALL DEPENDS ${KWENDO_ZIP} ${KWENDO_SETUP})
