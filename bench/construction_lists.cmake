# The construction-type page's lists over a large product-system table.
qk_bench(bench_construction_lists ${CMAKE_CURRENT_LIST_DIR}/construction_lists_bench.cpp DEPS qk_pages_core)
