qk_bench(bench_chain_building chain_building_bench.cpp DEPS calc)
