# The input pages' window-free drawings: the occupancy sketch of the set-up pages.
qk_bench(bench_pages_core ${CMAKE_CURRENT_LIST_DIR}/pages_core_bench.cpp DEPS qk_pages_core)
# The heat-generator page's manufacturer and type lists on a large heat-generator table.
qk_bench(bench_heat_generator_lists ${CMAKE_CURRENT_LIST_DIR}/heat_generator_lists_bench.cpp DEPS qk_pages_core)
# The heat-generator search over a large heat-generator table and the text import of many blocks.
qk_bench(bench_heat_generator_search ${CMAKE_CURRENT_LIST_DIR}/heat_generator_search_bench.cpp DEPS qk_pages_core)
