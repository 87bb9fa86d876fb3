# Cross-compiling for 64-bit Windows with Debian's mingw-w64, for the Windows
# Qt and for the program alike. The POSIX thread model: Qt 6 needs std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLETTA x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLETTA}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLETTA}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLETTA}-windres)

# Headers, libraries and packages from the Windows side only: mingw-w64's and
# the Windows Qt's in GARVELO_QT_WINDOWS, where it is set; programs from the
# build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLETTA} $ENV{GARVELO_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained program: the compiler's own libraries linked in, so that
# it needs only Windows' DLLs; no link time in its header, so that the same
# sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Programs built here run under Wine: tests, and whatever the build runs.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
