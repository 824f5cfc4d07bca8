qk_bench(bench_tender_output ${CMAKE_CURRENT_SOURCE_DIR}/tender_output_bench.cpp DEPS velkcore velkdruck)
target_compile_definitions(bench_tender_output PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
