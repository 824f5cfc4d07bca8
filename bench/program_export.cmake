# The whole calculation program started as a process, exporting the bundled sample's report to PDF.
qk_bench(bench_program_export ${CMAKE_CURRENT_LIST_DIR}/program_export_bench.cpp)
add_dependencies(bench_program_export qk13384 sample_document mksample)
target_compile_definitions(bench_program_export PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}"
                                                        QK_MKSAMPLE="$<TARGET_FILE:mksample>")
