qk_bench(bench_articledb ${CMAKE_CURRENT_SOURCE_DIR}/articledb_bench.cpp DEPS tender_articledb)
target_compile_definitions(bench_articledb PRIVATE QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
