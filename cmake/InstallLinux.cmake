# `cmake --install build/linux [--prefix DIR]`: the program, and the desktop entry and
# icons under the XDG data folders, so the desktop's application menu lists it.
include(GNUInstallDirs)
install(TARGETS zorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/zorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The hand-drawn 32-pixel icon as it is; the larger sizes the menus and launchers ask
# for are drawn from the scalable icon, which follows the same grid.
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/zorvel.png DESTINATION ${icons}/32x32/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/zorvel.svg DESTINATION ${icons}/scalable/apps)
find_program(ZORVEL_RSVG_CONVERT rsvg-convert REQUIRED)
set(drawn_icons)
foreach(size 48 64 128)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zorvel.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${ZORVEL_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${PROJECT_SOURCE_DIR}/resources/zorvel.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/zorvel.svg
    COMMENT "Drawing the ${size}-pixel icon"
    VERBATIM)
  install(FILES ${icon} DESTINATION ${icons}/${size}x${size}/apps)
  list(APPEND drawn_icons ${icon})
endforeach()
add_custom_target(zorvel_icons ALL DEPENDS ${drawn_icons})
