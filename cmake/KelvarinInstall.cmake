# What `cmake --install` puts into a prefix for hosts: the libraries, the public headers, the
# kelvarin program, the CMake package (find_package(Kelvarin CONFIG)), kelvarin.pc, and under
# share/kelvarin the schemas (the documents: KelvarinDocuments.cmake).

include(CMakePackageConfigHelpers)

# Every library a host links, dependents before their dependencies, as a static link needs them:
# the Linux adapters, then the core layers from the entry object down.
# The ICU adapter is there when the build found ICU.
set(kelvarin_host_layers linux_services posix libxml2)
set(kelvarin_pc_requires "libxml-2.0")
set(kelvarin_with_icu FALSE)
if(TARGET kelvarin_icu)
  list(APPEND kelvarin_host_layers icu)
  string(APPEND kelvarin_pc_requires " icu-uc icu-i18n")
  set(kelvarin_with_icu TRUE)
endif()
list(APPEND kelvarin_host_layers entry editor pdswrite pds pdsformat component model ui platform automation)

# The headers a host includes, relative to src/: creating clsWizDlgs and exporting a package, the
# host dictionary and our Dictionary, the public classes and enumerations, the service interfaces a
# host may replace, and the modal host seam with its headless host and user-action driver. Nothing
# else of the core is installed; each of these includes only others of the list.
set(kelvarin_public_headers
  automation/AutomationError.h
  automation/Dictionary.h
  automation/HostDictionary.h
  automation/LocaleInfo.h
  automation/Text.h
  automation/ThreadContext.h
  automation/Variant.h
  entry/ExportPDS.h
  entry/clsWizDlgs.h
  model/Enumerations.h
  model/clsFunction.h
  model/clsParameter.h
  model/clsProperty.h
  platform/FileDialogService.h
  platform/FileSystem.h
  platform/HelpService.h
  platform/LocaleProvider.h
  platform/MessageBoxService.h
  platform/Registry.h
  platform/Services.h
  platform/XmlDom.h
  ui/ActionError.h
  ui/Change.h
  ui/Container.h
  ui/Control.h
  ui/Event.h
  ui/Form.h
  ui/Geometry.h
  ui/HeadlessModalHost.h
  ui/Keys.h
  ui/ModalHost.h
  ui/UpDown.h
  ui/UserActionDriver.h)
# The same, relative to the repository root.
set(kelvarin_public_root_headers
  adapters/linux/LinuxServices.h)

set(kelvarin_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/kelvarin)
set(kelvarin_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kelvarin)

# Kelvarin::kelvarin: everything a host on Linux links, in one name.
add_library(kelvarin_host INTERFACE)
set_target_properties(kelvarin_host PROPERTIES EXPORT_NAME kelvarin)
target_compile_features(kelvarin_host INTERFACE cxx_std_20)
set(kelvarin_host_targets "")
foreach(layer IN LISTS kelvarin_host_layers)
  list(APPEND kelvarin_host_targets kelvarin_${layer})
endforeach()
target_link_libraries(kelvarin_host INTERFACE ${kelvarin_host_targets})

install(TARGETS ${kelvarin_host_targets} kelvarin_host
  EXPORT KelvarinExports
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT KelvarinExports
  NAMESPACE Kelvarin::
  DESTINATION ${kelvarin_package_dir})

install(TARGETS kelvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What a package author's tools validate against beside the program: the schemas of both formats.
install(DIRECTORY docs/schema/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvarin/schema)
if(TARGET kelvarin-qt)
  install(TARGETS kelvarin-qt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

foreach(header IN LISTS kelvarin_public_headers)
  cmake_path(GET header PARENT_PATH folder)
  install(FILES src/${header} DESTINATION ${kelvarin_include_dir}/${folder})
endforeach()
foreach(header IN LISTS kelvarin_public_root_headers)
  cmake_path(GET header PARENT_PATH folder)
  install(FILES ${header} DESTINATION ${kelvarin_include_dir}/${folder})
endforeach()

# Kelvarin::qt, the Qt 6 front end, when it is built; the package then offers the component "qt".
# A host needs only the toolkit object, which hands out the modal host, boxes and file dialog.
if(TARGET kelvarin_qt)
  install(TARGETS kelvarin_qt
    EXPORT KelvarinQtExports
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT KelvarinQtExports
    NAMESPACE Kelvarin::
    DESTINATION ${kelvarin_package_dir})
  install(FILES frontends/qt/QtToolkit.h DESTINATION ${kelvarin_include_dir}/frontends/qt)
endif()

configure_package_config_file(cmake/KelvarinConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KelvarinConfig.cmake
  INSTALL_DESTINATION ${kelvarin_package_dir})
# Before 1.0 a minor version may break hosts, so only the same minor version is compatible.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KelvarinConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/KelvarinConfig.cmake
  ${PROJECT_BINARY_DIR}/KelvarinConfigVersion.cmake
  DESTINATION ${kelvarin_package_dir})

# kelvarin.pc finds its prefix from its own place, so it stays right under any --prefix.
set(kelvarin_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH kelvarin_pc_to_prefix
  ${CMAKE_INSTALL_PREFIX}/${kelvarin_pc_dir} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" kelvarin_pc_to_prefix "${kelvarin_pc_to_prefix}")
list(TRANSFORM kelvarin_host_layers PREPEND "-lkelvarin_" OUTPUT_VARIABLE kelvarin_pc_libs)
list(JOIN kelvarin_pc_libs " " kelvarin_pc_libs)
configure_file(cmake/kelvarin.pc.in ${PROJECT_BINARY_DIR}/kelvarin.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kelvarin.pc DESTINATION ${kelvarin_pc_dir})
