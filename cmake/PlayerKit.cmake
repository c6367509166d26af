# The player kit in the designer's program folder: the player and the editor with the player's
# sounds, copied by the menu export into every menu folder. The programs use the system's Qt,
# so a copy starts from any folder.
set(PLAYER_KIT_DIR ${TINTFORGE_DIR}/brisvan)
file(GLOB PLAYER_KIT_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/brisvan/*)
add_custom_target(player_kit ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAYER_KIT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Brisvan> $<TARGET_FILE:Menuloom> ${PLAYER_KIT_DATA} ${PLAYER_KIT_DIR}
  DEPENDS Brisvan Menuloom ${PLAYER_KIT_DATA}
  COMMENT "Laying out the player kit")
