# Debian's mingw-w64 cross compilers (posix threads, for std::thread and std::async), for
# 64-bit Windows; libraries and headers from the sysroot and the prefix of
# tools/build-windows-libs.sh only, programs (ninja, the code generators) from this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)
set(CMAKE_AR /usr/bin/${MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${MINGW_TRIPLE}-ranlib CACHE FILEPATH "")
set(CMAKE_ASM_NASM_COMPILER /usr/bin/nasm CACHE FILEPATH "")

set(KWENDO_WINDOWS_PREFIX "" CACHE PATH "The libraries built by tools/build-windows-libs.sh")
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${KWENDO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
