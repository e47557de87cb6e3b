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
