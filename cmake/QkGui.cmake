# wxWidgets for the window libraries, their precompiled headers, the compiled-in XRC resources and
# the GUI test programs. Core libraries never link this (cmake/CheckNoWx.cmake keeps their sources
# free of wx headers).

find_package(wxWidgets 3.2 REQUIRED COMPONENTS richtext aui html xrc adv core xml base)

# One interface target carries wx's flags, so every GUI library and test takes the same ones. The
# wx headers are system headers: our warning flags are for our code.
add_library(qk_wx INTERFACE)
target_include_directories(qk_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(qk_wx INTERFACE ${wxWidgets_DEFINITIONS})
separate_arguments(qk_wx_cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
target_compile_options(qk_wx INTERFACE ${qk_wx_cxx_flags})
target_link_libraries(qk_wx INTERFACE ${wxWidgets_LIBRARIES})

find_program(QK_WXRC NAMES wxrc wxrc-3.2 REQUIRED)

# qk_gui_library(<name> [DEPS libs...]) : a window library of all sources in the current folder,
# with the wx headers precompiled once for it.
function(qk_gui_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC qk_wx ${A_DEPS})
  target_precompile_headers(${name} PRIVATE <wx/wx.h> <wx/xrc/xmlres.h> <wx/docview.h> <wx/docmdi.h>)
endfunction()

# qk_xrc(<target> <function> <files...>) : compiles the XRC files into the target with wxrc. The
# generated function <function>() loads them into wxXmlResource; files are named relative to
# resources/ so that their names do not depend on the build machine.
function(qk_xrc target func)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_xrc.cpp)
  set(rel "")
  foreach(f ${ARGN})
    file(RELATIVE_PATH r ${PROJECT_SOURCE_DIR}/resources ${f})
    list(APPEND rel ${r})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${QK_WXRC} -c -n ${func} -o ${out} ${rel}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/resources
    DEPENDS ${ARGN}
    COMMENT "Compiling the XRC resources of ${target}"
    VERBATIM)
  # Generated code: neither ours to warn about nor to precompile.
  set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS "-w" SKIP_PRECOMPILE_HEADERS ON)
  target_sources(${target} PRIVATE ${out})
endfunction()

# The command every GUI test runs under: a private X server of its own, so GUI test programs run in
# parallel and need no desktop.
set(QK_XVFB xvfb-run -a -s "-screen 0 1280x1024x24")

# qk_gui_test(<name> [DEPS libs...] [SCREENSHOTS]) : one GoogleTest program of all sources in the
# current folder, run under its own X server with the CTest label `gui`. Test cases whose name
# starts with "Screenshot" run, with SCREENSHOTS, as a test of their own, `<name>_screenshots`, with the label
# `screenshot`; they write their pictures to the build's screenshots/ folder.
function(qk_gui_test name)
  cmake_parse_arguments(A "SCREENSHOTS" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/temp_root.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS} qk_gui_test_support)
  target_precompile_headers(${name} PRIVATE <wx/wx.h> <wx/xrc/xmlres.h> ${QK_TEST_PCH_HEADERS})
  target_compile_definitions(${name} PRIVATE
    QK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # GTK and fontconfig keep their caches until the process ends: the leak report would only list them.
  set(env "QK_TEST_TMP=${PROJECT_BINARY_DIR}/testtmp" "ASAN_OPTIONS=detect_leaks=0")
  add_test(NAME ${name} COMMAND ${QK_XVFB} $<TARGET_FILE:${name}> --gtest_filter=-Screenshot*)
  set_tests_properties(${name} PROPERTIES LABELS gui ENVIRONMENT "${env}")
  if(A_SCREENSHOTS)
    add_test(NAME ${name}_screenshots COMMAND ${QK_XVFB} $<TARGET_FILE:${name}> --gtest_filter=Screenshot*)
    set_tests_properties(${name}_screenshots PROPERTIES LABELS "gui;screenshot" ENVIRONMENT "${env}")
  endif()
endfunction()
