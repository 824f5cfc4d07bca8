# Pictures taken from table memos (ZNTPICT) are outside input.
qk_fuzz(fuzz_picture ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture.cpp DEPS foundation)
# Language files are texts a translator delivers; their texts become formats.
qk_fuzz(fuzz_language ${CMAKE_CURRENT_LIST_DIR}/fuzz_language.cpp DEPS foundation)
