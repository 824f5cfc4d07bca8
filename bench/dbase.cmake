qk_bench(bench_dbase ${CMAKE_CURRENT_SOURCE_DIR}/dbase_bench.cpp DEPS platform_dbase)
