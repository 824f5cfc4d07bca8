# The take-over of a calculation: option derivation, conversion and totals with the sample catalogue.
qk_bench(bench_extension ${CMAKE_CURRENT_SOURCE_DIR}/extension_bench.cpp DEPS velkqk)
target_compile_definitions(bench_extension PRIVATE QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                   QK_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(bench_extension sample_tables)
