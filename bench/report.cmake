qk_bench(bench_report ${CMAKE_CURRENT_SOURCE_DIR}/report_bench.cpp DEPS platform_report)
target_compile_definitions(bench_report PRIVATE QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
