# The program's cursor and pictures for the Windows resource script, made at build time
# from the same XPM pictures the Qt build shows, so the two never drift apart.
if(NOT TARGET zorvel_pictures)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(resources ${CMAKE_BINARY_DIR}/resources)
  set(sources ${PROJECT_SOURCE_DIR}/resources)
  set(cursor ${resources}/Curseur1.cur)
  add_custom_command(
    OUTPUT ${cursor}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}
    # Hot spot 0,16: the pipette's tip at the picture's left edge.
    COMMAND Python3::Interpreter ${sources}/xpm-to-cur.py ${sources}/Curseur1.xpm ${cursor} 0 16
    DEPENDS ${sources}/xpm-to-cur.py ${sources}/xpm_reader.py ${sources}/Curseur1.xpm
    COMMENT "Making the pipette cursor"
    VERBATIM)
  set(ZORVEL_RESOURCE_FILES ${cursor})
  # One 32-bit bitmap with alpha per picture the forms name (ui/table/ControlPictures.h).
  foreach(picture ECRAN BOULE BOULE_HAUT_GAUCHE BOULE_HAUT_DROITE BOULE_BAS_DROITE BOULE_BAS_GAUCHE PIPETTE
                  GLYPHE_INSTALLER GLYPHE_IMAGE GLYPHE_SORTIE)
    set(bitmap ${resources}/${picture}.bmp)
    add_custom_command(
      OUTPUT ${bitmap}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}
      COMMAND Python3::Interpreter ${sources}/xpm-to-bmp.py ${sources}/pictures/${picture}.xpm ${bitmap}
      DEPENDS ${sources}/xpm-to-bmp.py ${sources}/xpm_reader.py ${sources}/pictures/${picture}.xpm
      COMMENT "Making the picture ${picture}"
      VERBATIM)
    list(APPEND ZORVEL_RESOURCE_FILES ${bitmap})
  endforeach()
  set(ZORVEL_RESOURCE_FILES ${ZORVEL_RESOURCE_FILES} CACHE INTERNAL "")
  add_custom_target(zorvel_pictures DEPENDS ${ZORVEL_RESOURCE_FILES})
endif()

# Gives `target` the program's resource script, with the files it names made before it
# compiles. The caller's folder must have the RC language enabled.
function(zorvel_add_resources target)
  set(script ${PROJECT_SOURCE_DIR}/resources/zorvel.rc)
  target_sources(${target} PRIVATE ${script})
  add_dependencies(${target} zorvel_pictures)
  # windres looks for the files an .rc names in its include directories too.
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/resources)
  set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${ZORVEL_RESOURCE_FILES})
endfunction()
