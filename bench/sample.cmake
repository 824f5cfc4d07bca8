# The shipped sample: its program folder (tables, settings, forms, calculated sample document).
# The section kernel benchmark is linked in, so both are measured in the same run.
qk_bench(bench_sample ${CMAKE_CURRENT_LIST_DIR}/sample_bench.cpp DEPS app)
target_sources(bench_sample PRIVATE ${CMAKE_CURRENT_LIST_DIR}/calc_bench.cpp)
add_dependencies(bench_sample sample_document sample_document_multiple)
target_compile_definitions(bench_sample PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
