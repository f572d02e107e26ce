# Cross-building for 64-bit Windows; its tests run in 64-bit Wine prefixes.
set(kelvarin_mingw_processor x86_64)
set(KELVARIN_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
