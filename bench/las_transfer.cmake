qk_bench(bench_las_transfer ${CMAKE_CURRENT_SOURCE_DIR}/las_transfer_bench.cpp DEPS tender_ui_core)
