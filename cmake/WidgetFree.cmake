# widget_free(target): the build of `target` fails when it links Qt6::Widgets, or when one of
# its sources, or a project header they include, includes a Qt Widgets header.

# The widgets module's header names that neither Qt Core nor Qt Gui also provides, once.
function(_widget_header_list out)
  set(list_file "${CMAKE_BINARY_DIR}/widget_headers.txt")
  get_property(done GLOBAL PROPERTY WIDGET_HEADER_LIST_DONE)
  if(NOT done)
    get_target_property(dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
    set(names "")
    foreach(dir IN LISTS dirs)
      if(dir MATCHES "/QtWidgets$" AND IS_DIRECTORY "${dir}")
        file(GLOB headers RELATIVE "${dir}" "${dir}/*")
        list(APPEND names ${headers})
        get_filename_component(root "${dir}" DIRECTORY)
        foreach(module QtCore QtGui)
          file(GLOB others RELATIVE "${root}/${module}" "${root}/${module}/*")
          if(others)
            list(REMOVE_ITEM names ${others})
          endif()
        endforeach()
      endif()
    endforeach()
    if(NOT names)
      message(FATAL_ERROR "The Qt Widgets headers were not found")
    endif()
    list(JOIN names "\n" text)
    file(WRITE "${list_file}" "${text}\n")
    set_property(GLOBAL PROPERTY WIDGET_HEADER_LIST_DONE TRUE)
  endif()
  set(${out} "${list_file}" PARENT_SCOPE)
endfunction()

function(widget_free target)
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links AND "Qt6::Widgets" IN_LIST links)
    message(FATAL_ERROR "${target} is widget-free but links Qt6::Widgets")
  endif()
  _widget_header_list(header_list)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    list(APPEND files "${path}")
    string(REGEX REPLACE "\\.cpp$" ".h" header "${path}")
    if(NOT header STREQUAL path AND EXISTS "${header}")
      list(APPEND files "${header}")
    endif()
  endforeach()
  list(JOIN files "|" file_arg)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.widget_free")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DTARGET=${target}" "-DFILES=${file_arg}" "-DHEADER_LIST=${header_list}"
            "-DROOT=${PROJECT_SOURCE_DIR}" "-DSTAMP=${stamp}"
            -P "${PROJECT_SOURCE_DIR}/cmake/check_no_widgets.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/check_no_widgets.cmake"
    DEPFILE "${stamp}.d"
    COMMENT "Checking that ${target} uses no Qt Widgets"
    VERBATIM)
  add_custom_target(${target}_widget_free DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_widget_free)
endfunction()
