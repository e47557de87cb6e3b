# ZORVEL_SANITIZE: everything, tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer; any undefined behaviour ends the program as a failure.
# ZORVEL_FUZZ: the same with libFuzzer's coverage (clang only), for tests/fuzz.
option(ZORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZORVEL_FUZZ "Build the libFuzzer targets of tests/fuzz (clang)" OFF)
if(ZORVEL_SANITIZE OR ZORVEL_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZORVEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(ZORVEL_SANITIZE OR ZORVEL_FUZZ)
  # Linked into every test program and fuzz target; its text comes from the list kept with
  # the fuzz targets.
  set(leak_list ${PROJECT_SOURCE_DIR}/tests/fuzz/lsan.supp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${leak_list})
  file(READ ${leak_list} ZORVEL_LEAK_SUPPRESSIONS)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp.in ${CMAKE_BINARY_DIR}/LeakSuppressions.cpp @ONLY)
  add_library(zorvel_leak_suppressions OBJECT ${CMAKE_BINARY_DIR}/LeakSuppressions.cpp)
endif()
