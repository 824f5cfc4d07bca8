qk_bench(bench_articledb ${CMAKE_CURRENT_SOURCE_DIR}/articledb_bench.cpp DEPS tender_articledb)
