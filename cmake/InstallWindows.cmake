# What the Windows packages hold: the one self-contained program, its time zones and a short readme
# (UTF-8 with a byte order mark and CRLF lines, as Notepad reads it everywhere).
install(TARGETS zorvel RUNTIME DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/packaging/README.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)
# libical's built-in time zones, which it reads from beside the program.
install(DIRECTORY ${ZORVEL_LIBICAL_ZONEINFO}/ DESTINATION zoneinfo)
