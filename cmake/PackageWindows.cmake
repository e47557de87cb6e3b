# The Windows installer (NSIS, packaging/windows/NSIS.template.in in place of CPack's
# own) and the portable zip, from the same install rules.
set(CPACK_PACKAGE_FILE_NAME zorvel-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Зорвель")
set(CPACK_ZORVEL_VERSION_QUAD ${ZORVEL_VERSION_QUAD})
set(CPACK_ZORVEL_ICON ${PROJECT_SOURCE_DIR}/resources/zorvel.ico)
# The script holds Russian texts; makensis is told how it is written.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
# The installer and the zip get names that say which is which.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/package-names.cmake)
