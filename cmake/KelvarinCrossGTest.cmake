# A cross build finds no GoogleTest for its target: it builds the one from the googletest source
# package and names its targets as find_package(GTest) does.
set(kelvarin_gtest_source /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
if(NOT EXISTS ${kelvarin_gtest_source}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${kelvarin_gtest_source} (package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${kelvarin_gtest_source} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
