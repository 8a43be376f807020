# Adds every folder below the current one (one or two levels deep) that has a CMakeLists.txt,
# so that each area of tests, tools and benchmarks owns its own build file.
function(kovra_add_child_dirs)
  file(GLOB lists CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt
       ${CMAKE_CURRENT_SOURCE_DIR}/*/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${d})
    # A folder whose parent also has a build file is added by that parent.
    get_filename_component(p ${d} DIRECTORY)
    if(NOT p STREQUAL CMAKE_CURRENT_SOURCE_DIR AND EXISTS ${p}/CMakeLists.txt)
      continue()
    endif()
    add_subdirectory(${rel})
  endforeach()
endfunction()
