qk_bench(bench_tender_model ${CMAKE_CURRENT_SOURCE_DIR}/tender_model_bench.cpp DEPS velkcore)
