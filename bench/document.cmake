qk_bench(bench_document ${CMAKE_CURRENT_LIST_DIR}/document_bench.cpp DEPS document)
