# cmake -DKIT=... -DPROGRAMS=a;b -DSOUND_MODULE=... -DKIT_DATA=... -DEDITOR_DATA=... -DPLUGINS=a;b -DQT_LIBRARIES=...
#       -DPATCHELF=... -P lay_out_player_kit.cmake
# Lays out the player kit in KIT: the programs, the kit's data, the editor's help and tooltips,
# and runtime/ with the player's sound module, the Qt libraries, the plugins and every library
# the programs, the module and the plugins pull in that is not one of the system's (below), each
# found by its neighbours through an $ORIGIN run path, and the licence texts of what it ships.
cmake_minimum_required(VERSION 3.25)

# What every Linux desktop that plays the kit provides: the C library, the C++ runtime, X11 and
# its xcb extensions, OpenGL, fonts and text shaping, GLib, D-Bus, the PulseAudio client (which
# must match the desktop's sound server) and the sound file library it links, Kerberos, and
# compression. Neither shipped nor walked.
set(system_libraries
  "^ld-linux" "^libc\\.so" "^libm\\.so" "^libdl\\.so" "^libpthread\\.so" "^librt\\.so" "^libresolv\\.so"
  "^libmvec\\.so" "^libutil\\.so" "^libstdc\\+\\+\\.so" "^libgcc_s\\.so"
  "^libX" "^libSM\\.so" "^libICE\\.so" "^libxcb\\.so"
  "^libxcb-(randr|render|shape|shm|sync|xfixes|xkb|xinput|glx|dri2|dri3|present|xinerama)\\.so"
  "^libGL" "^libEGL\\.so" "^libOpenGL\\.so"
  "^libfontconfig\\.so" "^libfreetype\\.so" "^libharfbuzz\\.so" "^libpng16\\.so" "^libz\\.so" "^libzstd\\.so"
  "^libglib-2\\.0\\.so" "^libgobject-2\\.0\\.so" "^libgio-2\\.0\\.so" "^libgmodule-2\\.0\\.so" "^libdbus-1\\.so"
  "^libsystemd\\.so" "^libbrotli" "^libpulse" "^libsndfile\\.so" "^libgssapi_krb5\\.so" "^libkrb5" "^libk5crypto\\.so" "^libcom_err\\.so")

foreach(v KIT PROGRAMS SOUND_MODULE KIT_DATA EDITOR_DATA PLUGINS QT_LIBRARIES PATCHELF)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "lay_out_player_kit: ${v} is not set")
  endif()
endforeach()

set(runtime ${KIT}/runtime)
file(REMOVE_RECURSE ${KIT})
file(MAKE_DIRECTORY ${runtime}/lib ${runtime}/plugins ${runtime}/licenses)

file(COPY ${PROGRAMS} DESTINATION ${KIT})
file(COPY ${KIT_DATA}/ DESTINATION ${KIT})
file(COPY ${EDITOR_DATA}/ToolTips.ini ${EDITOR_DATA}/Brisvan.html DESTINATION ${KIT})

function(set_run_path file path)
  execute_process(COMMAND ${PATCHELF} --set-rpath ${path} ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lay_out_player_kit: cannot set the run path of ${file}")
  endif()
endfunction()

set(shipped)
foreach(plugin IN LISTS PLUGINS)
  get_filename_component(kind_dir ${plugin} DIRECTORY)
  get_filename_component(kind ${kind_dir} NAME)
  get_filename_component(name ${plugin} NAME)
  file(MAKE_DIRECTORY ${runtime}/plugins/${kind})
  file(COPY_FILE ${plugin} ${runtime}/plugins/${kind}/${name})
  set_run_path(${runtime}/plugins/${kind}/${name} "$ORIGIN/../../lib")
  list(APPEND shipped ${plugin})
endforeach()

# The sound module the player loads on its first sound, found by the player in runtime/lib.
get_filename_component(name ${SOUND_MODULE} NAME)
file(COPY_FILE ${SOUND_MODULE} ${runtime}/lib/${name})
set_run_path(${runtime}/lib/${name} "$ORIGIN")

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAMS}
  MODULES ${PLUGINS} ${SOUND_MODULE}
  DIRECTORIES ${QT_LIBRARIES}
  RESOLVED_DEPENDENCIES_VAR libraries
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  PRE_EXCLUDE_REGEXES ${system_libraries})
if(unresolved)
  message(FATAL_ERROR "lay_out_player_kit: libraries not found: ${unresolved}")
endif()
foreach(library IN LISTS libraries)
  # Under the name the loader asks for, as a file of its own: a kit on a medium without links.
  get_filename_component(name ${library} NAME)
  file(COPY_FILE ${library} ${runtime}/lib/${name})
  set_run_path(${runtime}/lib/${name} "$ORIGIN")
  list(APPEND shipped ${library})
endforeach()

# The licence of each package a shipped file comes from, and the common licence texts they name.
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
  # One query for every file (each query reads the whole package database): by its real path
  # and by that path through /lib, a link to /usr/lib under which Debian lists some libraries.
  set(paths)
  foreach(file IN LISTS shipped)
    file(REAL_PATH ${file} real)
    string(REGEX REPLACE "^/usr" "" unmerged "${real}")
    list(APPEND paths ${real} ${unmerged})
  endforeach()
  list(REMOVE_DUPLICATES paths)
  execute_process(COMMAND ${DPKG_QUERY} -S ${paths} OUTPUT_VARIABLE owners ERROR_QUIET)
  string(REGEX MATCHALL "[^\n]+" lines "${owners}")
  set(packages)
  foreach(line IN LISTS lines)
    if(line MATCHES "^diversion ")
      continue()
    endif()
    string(REGEX REPLACE ": /.*" "" owner "${line}")
    string(REPLACE "," ";" owner "${owner}")
    foreach(package IN LISTS owner)
      string(STRIP "${package}" package)
      string(REGEX REPLACE ":.*" "" package "${package}")
      list(APPEND packages ${package})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(SORT packages)
  set(listing "")
  set(common)
  foreach(package IN LISTS packages)
    execute_process(COMMAND ${DPKG_QUERY} -W -f=\${Version} ${package} OUTPUT_VARIABLE version)
    string(APPEND listing "${package} ${version}\n")
    set(copyright /usr/share/doc/${package}/copyright)
    if(EXISTS ${copyright})
      file(COPY_FILE ${copyright} ${runtime}/licenses/${package}.copyright)
      file(STRINGS ${copyright} named REGEX "/usr/share/common-licenses/[A-Za-z0-9.+-]+")
      foreach(line IN LISTS named)
        string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" texts "${line}")
        list(APPEND common ${texts})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES common)
  foreach(text IN LISTS common)
    if(EXISTS ${text})
      get_filename_component(name ${text} NAME)
      file(COPY_FILE ${text} ${runtime}/licenses/${name})
    endif()
  endforeach()
  file(WRITE ${runtime}/licenses/packages.txt
    "The libraries in this folder are those of the following Debian packages, unchanged apart from\n"
    "their run path; their sources are in the Debian archive under these names and versions.\n\n"
    "${listing}")
else()
  message(WARNING "lay_out_player_kit: dpkg-query is missing, the kit carries no licence texts")
endif()
