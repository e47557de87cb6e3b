# The packages users install, made by CPack from a build's install rules (the package
# presets in CMakePresets.json): a .deb from the Linux build; an NSIS installer and a
# portable zip from the Windows build. Their version is the project's.
set(CPACK_PACKAGE_NAME zorvel)
set(CPACK_PACKAGE_VENDOR "Зорвель")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar of the month printed onto the desktop wallpaper")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Debug information stays in the build folder; users get stripped programs.
set(CPACK_STRIP_FILES ON)
if(WIN32)
  include(cmake/PackageWindows.cmake)
else()
  include(cmake/PackageDeb.cmake)
endif()
include(CPack)
