# What `cmake --install` puts into a prefix from a Windows build: the SDK a host developer builds
# against and ships. bin/ holds Kelvarin.dll with its assembly manifest (copied together beside a
# host for registration-free use), include/ the public header and GUID definitions generated from
# the public IDL, lib/ the type library (the documents: KelvarinDocuments.cmake).

set(sdk_generated ${PROJECT_BINARY_DIR}/frontends/com/generated/frontends/com)

# The manifest's classes and library come from the IDL, the one place that names them.
# Each coclass and the library take the last uuid(...) written before their names.
file(STRINGS ${PROJECT_SOURCE_DIR}/frontends/com/Kelvarin.idl idl_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/frontends/com/Kelvarin.idl)
set(manifest_classes "")
set(manifest_libid "")
foreach(line IN LISTS idl_lines)
  if(line MATCHES "uuid\\(([0-9a-f-]+)\\)")
    string(TOUPPER "${CMAKE_MATCH_1}" last_uuid)
  endif()
  if(line MATCHES "^library Kelvarin")
    set(manifest_libid ${last_uuid})
  elseif(line MATCHES "^ *coclass ([A-Za-z]+)")
    string(APPEND manifest_classes "    <comClass clsid=\"{${last_uuid}}\""
      " progid=\"Kelvarin.${CMAKE_MATCH_1}\" threadingModel=\"Apartment\""
      " tlbid=\"{@manifest_libid@}\"/>\n")
  endif()
endforeach()
string(CONFIGURE "${manifest_classes}" manifest_classes @ONLY)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(manifest_architecture amd64)
else()
  set(manifest_architecture x86)
endif()
set(version_text ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
configure_file(cmake/Kelvarin.manifest.in ${PROJECT_BINARY_DIR}/Kelvarin.manifest @ONLY)

install(FILES $<TARGET_FILE:Kelvarin> DESTINATION bin)
install(FILES ${PROJECT_BINARY_DIR}/Kelvarin.manifest DESTINATION bin)
install(FILES ${sdk_generated}/Kelvarin.tlb DESTINATION lib)
install(FILES ${sdk_generated}/Kelvarin_h.h DESTINATION include RENAME Kelvarin.h)
install(FILES ${sdk_generated}/Kelvarin_i.c DESTINATION include)
