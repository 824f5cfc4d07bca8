# The flue-gas fan dialog's field edit: a new fan search and the delivery pressure on a large fan table.
qk_bench(bench_fan_search ${CMAKE_CURRENT_LIST_DIR}/fan_search_bench.cpp DEPS qk_pages_core)
