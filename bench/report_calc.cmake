qk_bench(bench_report_calc ${CMAKE_CURRENT_SOURCE_DIR}/report_calc_bench.cpp DEPS exchange)
target_compile_definitions(bench_report_calc PRIVATE QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
