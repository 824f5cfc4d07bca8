# The result pages' window-free work: the measure page's sketch with its highlight and the start
# cross-section list over the shipped cross-section table and a large free list.
qk_bench(bench_pages_results ${CMAKE_CURRENT_LIST_DIR}/pages_results_bench.cpp DEPS qk_pages_core)
add_dependencies(bench_pages_results sample_tables)
target_compile_definitions(bench_pages_results PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
