# Cross-building for Windows with mingw-w64, included by the toolchain file of each width after
# it sets kelvarin_mingw_processor (i686, x86_64) and KELVARIN_WINE_ARCH (win32, win64). The
# posix thread model: std::mutex and std::thread need it. Test executables run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${kelvarin_mingw_processor})

set(kelvarin_mingw_target ${kelvarin_mingw_processor}-w64-mingw32)
set(CMAKE_C_COMPILER ${kelvarin_mingw_target}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kelvarin_mingw_target}-g++-posix)
set(CMAKE_RC_COMPILER ${kelvarin_mingw_target}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${kelvarin_mingw_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# WINEARCH only matters when a prefix is made; with a prefix of the other width Wine refuses to
# start, so a test never runs in a prefix of the other width by mistake.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEARCH=${KELVARIN_WINE_ARCH} wine)

# The runtime is linked in, so the DLL and the test programs import only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
