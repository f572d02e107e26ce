# Shared helpers so every target gets the same warnings and a namespaced alias.

include(GNUInstallDirs)

function(kelvarin_warnings target)
  # GCC 12's optimiser reports false -Wrestrict inside std::basic_string::replace (GCC bug
  # 105329) and false -Wmaybe-uninitialized in std::variant moves (GCC bug 107138); debug builds
  # keep both checks.
  set(gcc12_optimised
    "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<NOT:$<CONFIG:Debug>>>")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    $<${gcc12_optimised}:-Wno-restrict -Wno-maybe-uninitialized>)
endfunction()

# kelvarin_include_root(<target> <scope> <folder>): <target> (and, when PUBLIC, whoever links it)
# can include the headers of <folder> and of no other folder. <folder> is a path from the
# repository root; a layer of the core, src/<layer>, is included as "<layer>/...", any other
# folder by its whole path ("adapters/posix/..."). Each folder gets an include root of its own in
# the build tree holding one link to it, so a header of a layer a target does not link is not
# found: the compiler rejects an include against the layering.
function(kelvarin_include_root target scope folder)
  string(REGEX REPLACE "^src/" "" include_path "${folder}")
  string(REPLACE "/" "." root_name "${folder}")
  set(root ${PROJECT_BINARY_DIR}/include/${root_name})
  cmake_path(GET include_path PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${include_path} SYMBOLIC)
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()

# kelvarin_library(<layer> SOURCES ... DEPS ...): library kelvarin_<layer>, alias kelvarin::<layer>.
# Installed, it is Kelvarin::<layer>, its headers under include/kelvarin keeping their paths.
function(kelvarin_library layer)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  set(target kelvarin_${layer})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(kelvarin::${layer} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${layer})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  kelvarin_include_root(${target} PUBLIC ${folder})
  target_include_directories(${target} PUBLIC
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/kelvarin>)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  kelvarin_warnings(${target})
endfunction()

# kelvarin_test(<name> SOURCES ... DEPS ...): a GoogleTest executable registered with ctest.
function(kelvarin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kelvarin_include_root(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  kelvarin_warnings(${name})
  if(CMAKE_CROSSCOMPILING)
    # Under the emulator each start costs a Wine process, and a few hundred of them at once
    # now and then end in a crash of Wine's own teardown: one test per suite instead.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
