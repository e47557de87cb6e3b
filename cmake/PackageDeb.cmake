# The Debian package: what `cmake --install` puts under /usr, plus the files Debian asks
# of every package (copyright, changelog) and the manual page.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Зорвель developers <zorvel@example.org>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The control files with the modes dpkg gives them, whatever the build's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/deb/description.txt)
# The libraries the program links, as dpkg-shlibdeps finds them (Qt's X11 platform
# plugin comes with libqt6gui6). What it only starts or talks to is up to the desktop:
# Qt's Wayland plugin (without it Qt falls back to XWayland), and the user's systemd
# manager that keeps the daily refresh.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "systemd")

set(generated ${CMAKE_BINARY_DIR}/packaging/deb)
string(TIMESTAMP ZORVEL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/changelog.in ${generated}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/zorvel.1 ${generated}/zorvel.1 @ONLY)
# gzip -n: no name or time stamp inside, so equal sources give equal packages.
add_custom_command(
  OUTPUT ${generated}/changelog.gz ${generated}/zorvel.1.gz
  COMMAND gzip -9nkf ${generated}/changelog ${generated}/zorvel.1
  DEPENDS ${generated}/changelog ${generated}/zorvel.1
  COMMENT "Compressing the changelog and the manual page"
  VERBATIM)
add_custom_target(zorvel_deb_docs ALL DEPENDS ${generated}/changelog.gz ${generated}/zorvel.1.gz)
install(FILES ${generated}/zorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/deb/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
