qk_bench(bench_runs ${CMAKE_CURRENT_LIST_DIR}/runs_bench.cpp DEPS document)
target_compile_definitions(bench_runs PRIVATE QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
