# Cross-building for 32-bit Windows; its tests run in 32-bit Wine prefixes.
set(kelvarin_mingw_processor i686)
set(KELVARIN_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
