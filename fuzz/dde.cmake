qk_fuzz(fuzz_dde ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_dde.cpp DEPS platform_dde)
