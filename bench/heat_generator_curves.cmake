# The curve page of a multiple occupancy: curves derived anew after a flue-gas temperature edit and
# both diagrams drawn.
qk_bench(bench_heat_generator_curves ${CMAKE_CURRENT_LIST_DIR}/heat_generator_curves_bench.cpp DEPS shell_core)
