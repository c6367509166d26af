# The player kit in the designer's program folder, copied by the menu export into every menu
# folder so that the folder plays on its own: release builds of the player and the editor, the
# player's sounds, the editor's help and tooltips, the medium's icon and autorun files, and the
# Qt runtime both programs load, in runtime/, found through their run path and qt.conf; the
# player's sound module lies in runtime/lib, where the player looks for it.
include(ExternalProject)

set(PLAYER_KIT_DIR ${TINTFORGE_DIR}/brisvan)
set(PLAYER_KIT_BUILD ${CMAKE_BINARY_DIR}/player_kit_programs)

# The two programs in a build of their own: release, without debug information or sanitizers.
ExternalProject_Add(player_kit_programs
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PLAYER_KIT_BUILD}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTINTFORGE_KIT_PROGRAMS=ON -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${PLAYER_KIT_BUILD} --target Brisvan Menuloom platform_sound
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${PLAYER_KIT_BUILD}/Brisvan/Brisvan ${PLAYER_KIT_BUILD}/Menuloom/Menuloom
                   ${PLAYER_KIT_BUILD}/Brisvan/libplatform_sound.so)

find_program(PATCHELF_PROGRAM patchelf REQUIRED)

# The plugins the programs load: the X11 platform, the offscreen platform (which the kit's tests
# start the programs on), the image formats of menu pictures and icons, and compose keys.
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
set(PLAYER_KIT_PLUGINS
  ${qt_plugins}/platforms/libqxcb.so
  ${qt_plugins}/platforms/libqoffscreen.so
  ${qt_plugins}/imageformats/libqgif.so
  ${qt_plugins}/imageformats/libqico.so
  ${qt_plugins}/imageformats/libqjpeg.so
  ${qt_plugins}/platforminputcontexts/libcomposeplatforminputcontextplugin.so)
foreach(plugin IN LISTS PLAYER_KIT_PLUGINS)
  if(NOT EXISTS ${plugin})
    message(FATAL_ERROR "The player kit needs the Qt plugin ${plugin}")
  endif()
endforeach()

file(GLOB_RECURSE PLAYER_KIT_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/brisvan/*)
set(PLAYER_KIT_STAMP ${CMAKE_BINARY_DIR}/player_kit.stamp)
add_custom_command(OUTPUT ${PLAYER_KIT_STAMP}
  COMMAND ${CMAKE_COMMAND}
    -DKIT=${PLAYER_KIT_DIR}
    -DPROGRAMS=${PLAYER_KIT_BUILD}/Brisvan/Brisvan$<SEMICOLON>${PLAYER_KIT_BUILD}/Menuloom/Menuloom
    -DSOUND_MODULE=${PLAYER_KIT_BUILD}/Brisvan/libplatform_sound.so
    -DKIT_DATA=${PROJECT_SOURCE_DIR}/data/brisvan
    -DEDITOR_DATA=${PROJECT_SOURCE_DIR}/data/Menuloom
    "-DPLUGINS=$<JOIN:${PLAYER_KIT_PLUGINS},$<SEMICOLON>>"
    -DQT_LIBRARIES=$<TARGET_FILE_DIR:Qt6::Core>
    -DPATCHELF=${PATCHELF_PROGRAM}
    -P ${PROJECT_SOURCE_DIR}/cmake/lay_out_player_kit.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${PLAYER_KIT_STAMP}
  DEPENDS player_kit_programs ${PLAYER_KIT_BUILD}/Brisvan/Brisvan ${PLAYER_KIT_BUILD}/Menuloom/Menuloom
          ${PLAYER_KIT_BUILD}/Brisvan/libplatform_sound.so
          ${PLAYER_KIT_DATA} ${PROJECT_SOURCE_DIR}/data/Menuloom/ToolTips.ini
          ${PROJECT_SOURCE_DIR}/data/Menuloom/Brisvan.html ${PROJECT_SOURCE_DIR}/cmake/lay_out_player_kit.cmake
  COMMENT "Laying out the player kit"
  VERBATIM)
add_custom_target(player_kit ALL DEPENDS ${PLAYER_KIT_STAMP})
