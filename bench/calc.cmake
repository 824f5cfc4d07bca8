qk_bench(bench_calc calc_bench.cpp DEPS calc)
