cmake_minimum_required(VERSION 3.25)
# Multi-line text boxes are platform::TextBox (platform/text_box.h), whose paste stays safe when
# the clipboard holds nothing: no source above the platform names the toolkit's own.
# Run as a test: cmake -DROOT=<source folder> -P check_text_boxes.cmake

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/designer/*" "${ROOT}/menufile/*" "${ROOT}/menu_editor/*"
     "${ROOT}/menu_player/*")
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
set(problems "")
foreach(source IN LISTS sources)
  file(READ "${ROOT}/${source}" text)
  string(REPLACE ";" " " text "${text}")
  string(REGEX MATCHALL "[^A-Za-z0-9_]Q(Plain)?Text(Edit|Browser)[^A-Za-z0-9_]" found "${text}")
  set(names "")
  foreach(match IN LISTS found)
    string(REGEX REPLACE "^.(Q[A-Za-z]+).$" "\\1" name "${match}")
    list(APPEND names "${name}")
  endforeach()
  if(names)
    list(REMOVE_DUPLICATES names)
    list(JOIN names ", " shown)
    list(APPEND problems "${source}: ${shown}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " shown)
  message(FATAL_ERROR "Multi-line text boxes are platform::TextBox (platform/text_box.h):\n  ${shown}")
endif()
message(STATUS "Text boxes from the platform")
