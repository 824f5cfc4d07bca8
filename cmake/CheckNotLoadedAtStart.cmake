# Fails when one of the PROGRAMS (a ;-list of executables) loads a library matching PATTERN when
# it starts, directly or through another library. Libraries needed only by one feature (the
# print server's client) are loaded by that feature at run time and must stay out of the start.
# Run as a CTest test: cmake -DPROGRAMS=<exe;...> -DPATTERN=<regex> -P CheckNotLoadedAtStart.cmake
if(NOT PROGRAMS OR NOT PATTERN)
  message(FATAL_ERROR "PROGRAMS and PATTERN are required")
endif()
set(bad "")
foreach(program ${PROGRAMS})
  if(NOT EXISTS ${program})
    message(FATAL_ERROR "${program} does not exist")
  endif()
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${program} RESOLVED_DEPENDENCIES_VAR found
       UNRESOLVED_DEPENDENCIES_VAR missing)
  foreach(lib ${found} ${missing})
    get_filename_component(name ${lib} NAME)
    if(name MATCHES "${PATTERN}")
      list(APPEND bad "${program}: ${name}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "loaded at the start of the program:\n${bad}")
endif()
message(STATUS "no library matching ${PATTERN} at the start of ${PROGRAMS}")
