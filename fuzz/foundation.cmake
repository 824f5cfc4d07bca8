# Pictures taken from table memos (ZNTPICT) are outside input.
qk_fuzz(fuzz_picture ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture.cpp DEPS foundation)
# Language files are texts a translator delivers; their texts become formats.
qk_fuzz(fuzz_language ${CMAKE_CURRENT_LIST_DIR}/fuzz_language.cpp DEPS foundation)
# Conversations from other processes: the server's conversation handling and the topics' routing.
qk_fuzz(fuzz_dde_topics ${CMAKE_CURRENT_LIST_DIR}/fuzz_dde_topics.cpp DEPS foundation)
# Tables of older program versions are upgraded before they are opened.
qk_fuzz(fuzz_table_upgrade ${CMAKE_CURRENT_LIST_DIR}/fuzz_table_upgrade.cpp DEPS foundation)
