# zorvel_library(NAME SOURCES...): a static library of our own code, rooted at the
# project's top so that includes read "render/Layout.h".
function(zorvel_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZORVEL_WARNINGS})
endfunction()

# GoogleTest from Debian's sources, so the MinGW build gets it too.
macro(zorvel_use_googletest)
  if(NOT TARGET gtest_main)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
endmacro()

# zorvel_test(NAME SOURCES... LIBS libs... [WRAPPER command...]): one test executable, one
# ctest entry, run by WRAPPER when given (a server the test talks to, around it).
# Windows executables run under wine through CMAKE_CROSSCOMPILING_EMULATOR.
function(zorvel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;WRAPPER" ${ARGN})
  zorvel_use_googletest()
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${ZORVEL_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  if(TARGET zorvel_leak_suppressions)
    target_link_libraries(${name} PRIVATE zorvel_leak_suppressions)
  endif()
  if(T_WRAPPER)
    add_test(NAME ${name} COMMAND ${T_WRAPPER} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
