# Pictures taken from table memos (ZNTPICT) are outside input.
qk_fuzz(fuzz_picture ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture.cpp DEPS foundation)
