# The single-resistance page's refilter over a large fitting-definition table.
qk_bench(bench_zeta_lists ${CMAKE_CURRENT_LIST_DIR}/zeta_lists_bench.cpp DEPS qk_pages_core)
