# Windows x86-64 with Debian's MinGW-w64 cross compilers (g++-mingw-w64-x86-64).
# The posix-threads variant: GoogleTest needs std::mutex, which the win32
# variant lacks. The programs are linked statically, so they need no MinGW
# DLLs on the machine they run on. Tests run under Wine, in a prefix of the
# build's own (see cmake/target_testing.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# A fresh prefix prints its set-up on standard error, so the build creates it
# before any test runs; WINEDEBUG=-all keeps Wine's own diagnostics out of the
# programs' standard error. Debian's Wine starts without its preloader, and
# about one start in 1500 fails when address-space randomization has put
# something where Windows keeps its shared user data ("failed to map the
# shared user data"); setarch -R turns the randomization off for Wine alone.
set(TARNWICK_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(TARNWICK_WINE env WINEPREFIX=${TARNWICK_WINEPREFIX} WINEDEBUG=-all setarch -R)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNWICK_WINE} wine)
