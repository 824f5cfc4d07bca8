# Common compile settings and the small helpers every folder's CMakeLists uses.

set(QK_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QK_WARNINGS -Wshadow=local)
else()
  list(APPEND QK_WARNINGS -Wshadow-uncaptured-local)
endif()
if(QK_WERROR)
  list(APPEND QK_WARNINGS -Werror)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${QK_WARNINGS}>")

# The sanitizer build also turns on the standard library's own checks (bounds of operator[],
# front() of an empty container ...), which catch what the sanitizers cannot see inside containers.
if(QK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument every library, so the fuzzer sees coverage inside the parsers.
# Every program of the build links the sanitizers' runtime then (tools and the programs too).
# Undefined behaviour stops the run like a crash does (the checker would only print and go on).
if(QK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  # The libFuzzer convention: code may leave out what only slows the fuzzer (disk syncs).
  add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
endif()

# ccache caches the sources compiled with a precompiled header only when it may ignore the
# header's time stamps and the compiler's predefined macros (the header is in the hash all the same).
find_program(QK_CCACHE ccache)
if(QK_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${QK_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${QK_CCACHE})
endif()

# qk_in_program_folder(<targets...>) : the programs and libraries go into the program folder. They
# find the libraries beside them through $ORIGIN alone, never through the build folder, so a copy
# of the folder works wherever it is.
function(qk_in_program_folder)
  foreach(t ${ARGN})
    set_target_properties(${t} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QK_PROGRAM_DIR}
                                          LIBRARY_OUTPUT_DIRECTORY ${QK_PROGRAM_DIR}
                                          BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
  endforeach()
endfunction()

# qk_library(<name> [DEPS libs...]) : a static library of all sources in the current folder.
function(qk_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    # A folder whose first source is still to come links through to its dependencies.
    add_library(${name} INTERFACE)
    if(A_DEPS)
      target_link_libraries(${name} INTERFACE ${A_DEPS})
    endif()
    return()
  endif()
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# GoogleTest's header takes about half the compile time of a small test source: it is precompiled
# once (on a target of its own) and every test program reuses it. Only that one header: a larger
# precompiled header costs more to load than the compiler saves with it. The window tests
# precompile their own, with the toolkit's headers (their flags differ).
set(QK_TEST_PCH_HEADERS <gtest/gtest.h>)
macro(qk_test_precompiled_headers)
  if(NOT TARGET qk_test_pch)
    set(pch_src ${PROJECT_BINARY_DIR}/qk_test_pch.cpp)
    if(NOT EXISTS ${pch_src})
      file(WRITE ${pch_src} "// Host of the tests' precompiled header.\n")
    endif()
    add_library(qk_test_pch OBJECT ${pch_src})
    # compiled as the test programs are (position-independent executable code, with threads),
    # else the compiler refuses the precompiled header
    set_target_properties(qk_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(qk_test_pch PRIVATE -fPIE -pthread)
    target_link_libraries(qk_test_pch PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(qk_test_pch PRIVATE ${QK_TEST_PCH_HEADERS})
  endif()
endmacro()

# qk_test(<name> [DEPS libs...]) : one GoogleTest executable of all sources in the current folder,
# registered with CTest. Tests run with the folder of fixtures in QK_TEST_DATA, inside a temporary
# folder of their own that must be empty again at the end (tests/support/temp_root.cpp).
function(qk_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/temp_root.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  qk_test_precompiled_headers()
  target_precompile_headers(${name} REUSE_FROM qk_test_pch)
  # every test with threads (some libraries bring them): the precompiled header holds one setting
  target_compile_options(${name} PRIVATE -pthread)
  target_compile_definitions(${name} PRIVATE
    QK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QK_TEST_TMP=${PROJECT_BINARY_DIR}/testtmp")
  # Core tests run the programs as jobs without a user: without a display they never open a window,
  # also when the tests are started from a desktop session.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
endfunction()

# qk_bench(<name> <source> [DEPS libs...])
function(qk_bench name src)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# qk_fuzz(<name> <source> [DEPS libs...]) : libFuzzer target (clang only).
function(qk_fuzz name src)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY QK_FUZZ_TARGETS ${name})
endfunction()
