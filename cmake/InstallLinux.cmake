# `cmake --install build/linux [--prefix DIR]`: the program, and the desktop entry and
# icon under the XDG data folders, so the desktop's application menu lists it.
include(GNUInstallDirs)
install(TARGETS zorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/zorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/zorvel.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
