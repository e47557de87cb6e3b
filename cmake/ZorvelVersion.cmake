# The project's version as the four numbers Windows version resources hold (missing
# parts are 0): ZORVEL_VERSION_MAJOR … ZORVEL_VERSION_TWEAK and ZORVEL_VERSION_QUAD.
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    set(ZORVEL_VERSION_${part} 0)
  else()
    set(ZORVEL_VERSION_${part} ${PROJECT_VERSION_${part}})
  endif()
endforeach()
set(ZORVEL_VERSION_QUAD "${ZORVEL_VERSION_MAJOR}.${ZORVEL_VERSION_MINOR}.${ZORVEL_VERSION_PATCH}.${ZORVEL_VERSION_TWEAK}")
