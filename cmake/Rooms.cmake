# A room is a folder of sources and a library named after it: core/lib/base is core_lib_base.
# Headers are included by their path from the project's root, but a room sees only its own and
# those of the rooms it USES, so an include against the arrows does not compile.
function(zu_room folder)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES")
  string(REPLACE "/" "_" target ${folder})
  string(REPLACE "/" "_" uses "${room_USES}")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)

  # The view links the room's own headers one by one, so that a room nested in it (platform/desktop in
  # platform) stays out of sight.
  set(view ${PROJECT_BINARY_DIR}/rooms/${target})
  if(IS_SYMLINK ${view}/${folder})
    file(REMOVE ${view}/${folder})  # an older build linked the whole folder
  endif()
  file(MAKE_DIRECTORY ${view}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header FILENAME name)
    file(CREATE_LINK ${header} ${view}/${folder}/${name} SYMBOLIC)
  endforeach()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${uses})
endfunction()

function(zu_executable name main)
  cmake_parse_arguments(PARSE_ARGV 2 executable "" "" "USES")
  string(REPLACE "/" "_" uses "${executable_USES}")
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${uses})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(executables ${name})
endfunction()
