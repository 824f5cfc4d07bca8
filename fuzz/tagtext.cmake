qk_fuzz(fuzz_tagtext ${CMAKE_CURRENT_LIST_DIR}/fuzz_tagtext.cpp DEPS tagtext)
