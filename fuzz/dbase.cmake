qk_fuzz(fuzz_dbase ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_dbase.cpp DEPS platform_dbase)
