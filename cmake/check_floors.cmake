cmake_minimum_required(VERSION 3.25)
# The folders are floors: a file includes from its own folder, from folders of its own floor
# and from lower floors, never from a higher one; and no two folders include each other.
# Run as a test: cmake -DROOT=<source folder> -P check_floors.cmake

set(floors
  "platform=0" "designer=0"
  "platform/testing=1" "menufile=1" "menu_editor=1" "designer/raster=1"
  "designer/raster/testing=2" "designer/documents/model=2" "designer/textures=2" "designer/export=2"
  "designer/hosts=2"
  "menu_editor/document=2" "menu_player=2"
  "designer/render=3" "designer/render/testing=3" "designer/render/ui=3" "designer/documents=3"
  "menu_editor/windows=3"
  "designer/shell/palettes=4" "designer/browsers=4"
  "designer/shell=5")

foreach(entry IN LISTS floors)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 folder)
  list(GET pair 1 floor)
  set("floor_${folder}" ${floor})
endforeach()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/platform/*" "${ROOT}/designer/*" "${ROOT}/menufile/*" "${ROOT}/menu_editor/*"
     "${ROOT}/menu_player/*")
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
set(problems "")
set(edges "")
foreach(source IN LISTS sources)
  get_filename_component(from "${source}" DIRECTORY)
  if(NOT DEFINED "floor_${from}")
    list(APPEND problems "${from}: folder has no floor in cmake/check_floors.cmake")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    get_filename_component(to "${header}" DIRECTORY)
    if(to STREQUAL from OR NOT EXISTS "${ROOT}/${header}")
      continue()
    endif()
    if(NOT DEFINED "floor_${to}")
      list(APPEND problems "${source}: includes ${header}, from a folder with no floor")
    elseif(floor_${to} GREATER floor_${from})
      list(APPEND problems "${source}: includes ${header}, a floor above its own")
    endif()
    list(APPEND edges "${from}>${to}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" pair "${edge}")
  list(GET pair 0 a)
  list(GET pair 1 b)
  if("${b}>${a}" IN_LIST edges AND a STRLESS b)
    list(APPEND problems "${a} and ${b} include each other")
  endif()
endforeach()
list(REMOVE_DUPLICATES problems)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Floors broken:\n  ${text}")
endif()
message(STATUS "Floors kept")
