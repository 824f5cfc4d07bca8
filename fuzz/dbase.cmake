# The layer itself is instrumented too, so the fuzzer sees which paths of the table reader it hits.
target_compile_options(platform_dbase PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
qk_fuzz(fuzz_dbase ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_dbase.cpp DEPS platform_dbase)
