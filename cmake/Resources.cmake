# Copies resource files of res/ and src/ into the build's resource tree and
# compiles every .proto under src/ to a descriptor set (.pb) beside it.
file(GLOB_RECURSE lobby_resource_files CONFIGURE_DEPENDS
  RELATIVE "${CMAKE_SOURCE_DIR}"
  "${CMAKE_SOURCE_DIR}/res/*" "${CMAKE_SOURCE_DIR}/src/*")
list(FILTER lobby_resource_files EXCLUDE REGEX "\\.(cpp|h|proto|txt)$")

set(lobby_resource_outputs "")
foreach(rel IN LISTS lobby_resource_files)
  set(out "${LOBBY_RESOURCE_DIR}/${rel}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/${rel}" "${out}"
    DEPENDS "${CMAKE_SOURCE_DIR}/${rel}" VERBATIM)
  list(APPEND lobby_resource_outputs "${out}")
endforeach()

file(GLOB_RECURSE lobby_proto_files CONFIGURE_DEPENDS
  RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/src/*.proto")
foreach(rel IN LISTS lobby_proto_files)
  get_filename_component(dir "${rel}" DIRECTORY)
  get_filename_component(base "${rel}" NAME_WE)
  set(out "${LOBBY_RESOURCE_DIR}/${dir}/${base}.pb")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${LOBBY_RESOURCE_DIR}/${dir}"
    COMMAND protobuf::protoc --include_imports
            "--descriptor_set_out=${out}"
            "-I${CMAKE_SOURCE_DIR}/${dir}" "${CMAKE_SOURCE_DIR}/${rel}"
    DEPENDS "${CMAKE_SOURCE_DIR}/${rel}" VERBATIM)
  list(APPEND lobby_resource_outputs "${out}")
endforeach()

add_custom_target(lobby_resources ALL DEPENDS ${lobby_resource_outputs})
