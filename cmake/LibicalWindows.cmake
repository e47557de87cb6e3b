# libical for the Windows build: Debian's own libical3 source package, fetched with
# apt-get source and checked against its .dsc (cmake/fetch-debian-source.sh), cross-built
# with this build's toolchain as a static library at configure time.
#
# Each step runs once per build folder: the source is fetched into libical-source/ (remove
# that folder to take a newer Debian revision), and built into libical-<key>/, the key
# being the .dsc's SHA-256 with the options, the toolchain and this file. A second
# configure reuses both; another .dsc or other options build again, in place of the old.
#
# Gives zorvel::libical and ZORVEL_LIBICAL_ZONEINFO, the built-in time-zone data that
# libical reads at run time on Windows: it ships beside the program.

set(ZORVEL_LIBICAL_PACKAGE libical3 CACHE STRING "Debian's libical source package, optionally =VERSION")
set(ZORVEL_LIBICAL_OPTIONS
  -DCMAKE_BUILD_TYPE=Release
  -DSTATIC_ONLY=ON -DSHARED_ONLY=OFF
  -DUSE_BUILTIN_TZDATA=ON
  -DICAL_GLIB=OFF -DICAL_GLIB_VAPI=OFF -DGOBJECT_INTROSPECTION=OFF
  -DICAL_BUILD_DOCS=OFF -DWITH_CXX_BINDINGS=OFF -DLIBICAL_BUILD_TESTING=OFF
  # Neither is in the MinGW root today; refusing them keeps the build the same if one is.
  -DCMAKE_DISABLE_FIND_PACKAGE_ICU=ON -DCMAKE_DISABLE_FIND_PACKAGE_BerkeleyDB=ON)

function(zorvel_libical_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "libical: ${what} failed:\n${out}")
  endif()
endfunction()

function(zorvel_fetch_libical source_root)
  set(stamp ${source_root}/fetched-${ZORVEL_LIBICAL_PACKAGE})
  if(EXISTS ${stamp})
    return()
  endif()
  message(STATUS "libical: fetching Debian's ${ZORVEL_LIBICAL_PACKAGE} source")
  zorvel_libical_step("fetching ${ZORVEL_LIBICAL_PACKAGE}"
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fetch-debian-source.sh ${ZORVEL_LIBICAL_PACKAGE} ${source_root})
  file(TOUCH ${stamp})
endfunction()

function(zorvel_build_libical source prefix)
  set(build ${prefix}-build)
  message(STATUS "libical: building ${source} into ${prefix}")
  file(GLOB older ${CMAKE_BINARY_DIR}/libical-????????????????)
  file(REMOVE_RECURSE ${build} ${prefix} ${older})
  zorvel_libical_step("configuring" ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${CMAKE_GENERATOR}
    --toolchain ${CMAKE_TOOLCHAIN_FILE} -DCMAKE_INSTALL_PREFIX=${prefix} ${ZORVEL_LIBICAL_OPTIONS})
  # Only the libraries: the examples are not needed.
  zorvel_libical_step("building" ${CMAKE_COMMAND} --build ${build} --target ical icalss icalvcal)
  zorvel_libical_step("installing" ${CMAKE_COMMAND} --install ${build})
  # The zones come from the source: libical's own install leaves out those its index
  # names outside its list of folders (Canada/, US/, CET and others).
  file(COPY ${source}/zoneinfo/ DESTINATION ${prefix}/zoneinfo FILES_MATCHING PATTERN "*.ics" PATTERN "zones.tab")
  file(REMOVE_RECURSE ${build})
  file(TOUCH ${prefix}/built)
endfunction()

set(source_root ${CMAKE_BINARY_DIR}/libical-source)
zorvel_fetch_libical(${source_root})
file(GLOB dsc ${source_root}/download/*.dsc)
file(SHA256 ${dsc} dsc_sum)
file(SHA256 ${CMAKE_TOOLCHAIN_FILE} toolchain_sum)
file(SHA256 ${CMAKE_CURRENT_LIST_FILE} recipe_sum)
file(READ ${source_root}/debian-changes debian_changes)
string(STRIP "${debian_changes}" debian_changes)
string(SHA256 key "${dsc_sum};${debian_changes};${ZORVEL_LIBICAL_OPTIONS};${toolchain_sum};${recipe_sum}")
string(SUBSTRING ${key} 0 16 key)
set(prefix ${CMAKE_BINARY_DIR}/libical-${key})
if(NOT EXISTS ${prefix}/built)
  zorvel_build_libical(${source_root}/source ${prefix})
endif()
get_filename_component(dsc_name ${dsc} NAME)
message(STATUS "libical: ${dsc_name} (${debian_changes}), static, in ${prefix}")
if(debian_changes MATCHES "NOT")
  message(WARNING "libical: ${debian_changes}; built from the upstream tarball the .dsc names")
endif()

# libical's threads are winpthread's: the program links it statically like the rest.
add_library(zorvel::libical STATIC IMPORTED GLOBAL)
set_target_properties(zorvel::libical PROPERTIES
  IMPORTED_LOCATION ${prefix}/lib/libical.a
  INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include
  INTERFACE_COMPILE_DEFINITIONS LIBICAL_ICAL_STATIC_DEFINE
  INTERFACE_LINK_LIBRARIES pthread)
set(ZORVEL_LIBICAL_ZONEINFO ${prefix}/zoneinfo)

# zorvel_ship_time_zones(TARGET): the zone files beside the target's executable, as the
# packages lay them out beside the program.
function(zorvel_ship_time_zones target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZORVEL_LIBICAL_ZONEINFO} $<TARGET_FILE_DIR:${target}>/zoneinfo
    VERBATIM)
endfunction()
