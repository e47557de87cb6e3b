# libical, for reading iCalendar: the target zorvel::libical on both builds.
# Linux: Debian's libical-dev. Windows: Debian's own libical3 source, cross-built as a
# static library with this toolchain (cmake/LibicalWindows.cmake).
if(NOT TARGET zorvel::libical)
  if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/LibicalWindows.cmake)
  else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(ZORVEL_LIBICAL REQUIRED IMPORTED_TARGET GLOBAL libical)
    add_library(zorvel::libical ALIAS PkgConfig::ZORVEL_LIBICAL)
  endif()
endif()
