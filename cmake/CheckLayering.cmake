# Fails when a library includes a header of a folder above it. Run as a CTest test:
#   cmake -DROOT=<source folder> -P CheckLayering.cmake
#
# The libraries stand over a common base, each folder including only itself and what stands
# below it:
#   platform < foundation; platform < tagtext                     (the base)
#   base < uilib/core < uilib                                     (the window library both programs
#                                                                  stand on: the base alone below it)
#   base < calc < document < exchange < app < shell/core < shell  (the calculation program; shell/core
#                                                                  also on uilib/core, shell on uilib)
#   document < pages/core                                         (the input pages' rules and drawings
#                                                                  without windows; the shell above it)
#   shell/core, pages/core, uilib < pages < shell                 (the input pages' windows, which the
#                                                                  program's windows register)
#   base < tender/articledb < tender/model < tender/exchange      (the tender program)
#   tender/model < extension
#   extension, uilib < extension_ui (the extension's window part: the options sheet)
#   tender/exchange, uilib < tender/ui (the tender program's windows)
#   tender/exchange, tender/ui, extension_ui < tender/velk (the velk executable)
# The core folders are the window-free halves of the window libraries. Neither tender/ nor
# extension/ ever include calc/, document/, exchange/, app/ or shell/: besides the table above,
# this is checked on its own, so the rule holds even if a row is widened by mistake. Files directly
# in tender/ (the shared library's glue) may include every tender folder. bench/, fuzz/ and tools/
# sit on top of everything but never include a test header. A folder that is not in the table is
# not checked; the table names folders before they exist, so a new one is covered as soon as it has
# files. Only quoted includes that start with a folder name count ("calc/x.h"); <...> and includes
# relative to the file's own folder are left alone.

set(base platform foundation tagtext)

# may_<layer>: what a file of <layer> may include.
set(may_platform platform)
set(may_foundation platform foundation)
set(may_tagtext platform tagtext)
set(may_uilib/core ${base} uilib/core)
set(may_uilib ${may_uilib/core} uilib)
set(may_calc ${base} calc)
set(may_document ${may_calc} document)
set(may_exchange ${may_document} exchange)
set(may_app ${may_exchange} app)
set(may_shell/core ${may_app} uilib/core shell/core)
set(may_pages/core ${may_document} pages/core)
set(may_pages ${may_shell/core} uilib pages/core pages)
set(may_shell ${may_pages} shell)
set(may_tender/articledb ${base} tender/articledb)
set(may_tender/model ${may_tender/articledb} tender/model)
set(may_tender/exchange ${may_tender/model} tender/exchange)
set(may_tender/ui ${may_tender/exchange} ${may_uilib} tender/ui)
set(may_tender ${may_tender/exchange} tender/ui tender)
set(may_extension ${may_tender/model} extension)
set(may_extension_ui ${may_extension} ${may_uilib} extension_ui)
# The velk executable: the tender libraries, their windows and the extension it links.
set(may_tender/velk ${may_tender} uilib/core uilib extension extension_ui tender/velk)
set(top ${may_shell} pages/core tender extension extension_ui tender/velk bench fuzz tools)
set(may_bench ${top})
set(may_fuzz ${top})
set(may_tools ${top})
set(layers platform foundation tagtext uilib/core uilib calc document exchange app shell/core pages/core pages shell
           tender/articledb tender/model tender/exchange tender/ui tender tender/velk extension extension_ui bench fuzz
           tools)

# never_<layer>: what a file of <layer> must not include, whatever its row says.
set(calculation_program calc document exchange app shell)
foreach(layer tender/articledb tender/model tender/exchange tender/ui tender tender/velk extension extension_ui)
  set(never_${layer} ${calculation_program})
endforeach()

# The layer of a path relative to ROOT ("tender/model/x.h" -> tender/model, "calc/x.h" -> calc).
function(layer_of path out)
  string(REGEX MATCH "^[^/]+" first "${path}")
  set(result "${first}")
  if(first STREQUAL "tender" AND path MATCHES "^tender/([^/]+)/")
    set(result "tender/${CMAKE_MATCH_1}")
  elseif(path MATCHES "^(uilib|shell|pages)/core/")
    set(result "${CMAKE_MATCH_1}/core")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# TRUE when `inc` (a layer) is in the list `allowed`, where an entry also covers its sub-folders.
function(is_allowed inc allowed out)
  set(ok FALSE)
  foreach(a ${allowed})
    string(LENGTH "${a}/" n)
    string(SUBSTRING "${inc}/" 0 ${n} head)
    if(inc STREQUAL a OR head STREQUAL "${a}/")
      set(ok TRUE)
    endif()
  endforeach()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

set(known ${layers} tests)
set(bad "")
set(checked 0)
foreach(dir ${layers})
  if(NOT IS_DIRECTORY ${ROOT}/${dir})
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.hpp ${ROOT}/${dir}/*.cpp)
  foreach(f ${files})
    layer_of("${f}" own)
    # A sub-folder that has a row of its own (tender/model, shell/core ...) is checked there.
    if(NOT own STREQUAL dir)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${lines})
      string(REGEX MATCH "\"([^\"]+)\"" m "${line}")
      set(target "${CMAKE_MATCH_1}")
      layer_of("${target}" inc)
      string(REGEX MATCH "^[^/]+" incFirst "${inc}")
      list(FIND known ${incFirst} k)
      if(k EQUAL -1)
        continue()
      endif()
      is_allowed("${inc}" "${may_${own}}" ok)
      if(ok AND never_${own})
        is_allowed("${inc}" "${never_${own}}" forbidden)
        if(forbidden)
          set(ok FALSE)
        endif()
      endif()
      if(NOT ok)
        list(APPEND bad "${f} (${own}) includes \"${target}\" (${inc})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  string(REPLACE ";" "\n  " text "${bad}")
  message(FATAL_ERROR "includes of a folder above the including one:\n  ${text}")
endif()
message(STATUS "layering holds in ${checked} files")
