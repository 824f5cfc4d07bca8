# The tender file's section record with its lines, at every format version (tender files come
# from other users and other programs).
qk_fuzz(fuzz_tender_section ${CMAKE_CURRENT_LIST_DIR}/fuzz_tender_section.cpp DEPS velkcore)
# Whole tender files, read normally and in merge mode.
qk_fuzz(fuzz_tender_file ${CMAKE_CURRENT_LIST_DIR}/fuzz_tender_file.cpp DEPS velkcore)
