# The eyedropper's cursor "Curseur1" for the Windows resource script, made at build time
# from the same picture the Qt build shows, so the two never drift apart.
if(NOT TARGET zorvel_cursor)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(cursor ${CMAKE_BINARY_DIR}/resources/Curseur1.cur)
  add_custom_command(
    OUTPUT ${cursor}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    # Hot spot 0,16: the pipette's tip at the picture's left edge.
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/resources/xpm-to-cur.py
            ${PROJECT_SOURCE_DIR}/resources/Curseur1.xpm ${cursor} 0 16
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/xpm-to-cur.py ${PROJECT_SOURCE_DIR}/resources/Curseur1.xpm
    COMMENT "Making the pipette cursor")
  add_custom_target(zorvel_cursor DEPENDS ${cursor})
endif()

# Gives `target` the program's resource script, with the cursor made before it compiles.
# The caller's folder must have the RC language enabled.
function(zorvel_add_resources target)
  set(script ${PROJECT_SOURCE_DIR}/resources/zorvel.rc)
  target_sources(${target} PRIVATE ${script})
  add_dependencies(${target} zorvel_cursor)
  # windres looks for the files an .rc names in its include directories too.
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/resources)
  set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/resources/Curseur1.cur)
endfunction()
