# The tender program's take-over: from the sample's companion file to the priced and totalled
# tender, with libvelkqk.so bound as velk binds it; and the DDE request of the sample's tag text
# from a running calculation program (a child process of the benchmark).
if(TARGET velkqk)
  qk_bench(bench_velk_takeover ${CMAKE_CURRENT_SOURCE_DIR}/velk_takeover_bench.cpp DEPS velkcore velkqk)
  target_sources(bench_velk_takeover PRIVATE ${PROJECT_SOURCE_DIR}/tender/velk/extension_binding.cpp)
  target_compile_definitions(bench_velk_takeover PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
  add_dependencies(bench_velk_takeover sample_document2)
endif()
qk_bench(bench_velk_dde_request ${CMAKE_CURRENT_SOURCE_DIR}/velk_dde_request_bench.cpp DEPS app)
target_compile_definitions(bench_velk_dde_request PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
add_dependencies(bench_velk_dde_request sample_document2)
# The chain of one calculation as a process pair: mksample (calculate, save, companion file) and
# velk's ordering-program run (take-over, basket).
if(TARGET velkqk)
  qk_bench(bench_calculation_to_basket ${CMAKE_CURRENT_SOURCE_DIR}/calculation_to_basket_bench.cpp DEPS platform_process)
  add_dependencies(bench_calculation_to_basket mksample velk sample_tables)
  target_compile_definitions(bench_calculation_to_basket PRIVATE
    QK_MKSAMPLE="$<TARGET_FILE:mksample>"
    QK_VELK="$<TARGET_FILE:velk>"
    QK_PROGRAM_DIR="${QK_PROGRAM_DIR}"
    QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
# velk's ordering-program run as a whole process beside a program linking the same libraries that
# does nothing.
if(TARGET velkqk)
  add_executable(bench_velk_minimal ${CMAKE_CURRENT_SOURCE_DIR}/velk_minimal.cpp
                                    ${PROJECT_SOURCE_DIR}/tender/velk/extension_binding.cpp)
  target_link_libraries(bench_velk_minimal PRIVATE velkcore velkqk)
  qk_bench(bench_velk_process ${CMAKE_CURRENT_SOURCE_DIR}/velk_process_bench.cpp)
  add_dependencies(bench_velk_process velk bench_velk_minimal sample_document2 sample_tables)
  target_compile_definitions(bench_velk_process PRIVATE
    QK_VELK="$<TARGET_FILE:velk>"
    QK_VELK_MINIMAL="$<TARGET_FILE:bench_velk_minimal>"
    QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
endif()
