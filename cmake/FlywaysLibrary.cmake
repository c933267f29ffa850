# flyways_library(NAME DIR ROOT PREFIX [DEPS ...] [EXCLUDE ...]): a static library made of every
# source under DIR. Sources are globbed so that adding a class never means editing a list.
#
# Each library has an include root of its own in the build tree, holding only a link named PREFIX
# (e.g. "platform" or "app/headless") to DIR. A library sees its own root and those of the
# libraries it links, so an include that runs the wrong way between layers does not compile.
function(flyways_library name dir)
  cmake_parse_arguments(ARG "" "ROOT" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_ROOT)
    message(FATAL_ERROR "flyways_library(${name}): ROOT names the prefix its headers are included by")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()

  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(link_parent "${root}/${ARG_ROOT}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  file(CREATE_LINK "${dir}" "${root}/${ARG_ROOT}" SYMBOLIC)

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
