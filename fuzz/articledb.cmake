# A damaged catalogue delivered to a customer: the article tables opened from arbitrary bytes.
qk_fuzz(fuzz_articledb ${CMAKE_CURRENT_LIST_DIR}/fuzz_articledb.cpp DEPS tender_articledb)
