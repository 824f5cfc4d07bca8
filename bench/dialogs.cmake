qk_bench(bench_dialogs ${CMAKE_CURRENT_SOURCE_DIR}/dialogs_bench.cpp DEPS uilib_core)
