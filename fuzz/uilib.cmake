# Pictures (.bmp files and the bitmaps stored in archives) come from outside the program.
qk_fuzz(fuzz_dib ${CMAKE_CURRENT_LIST_DIR}/fuzz_dib.cpp DEPS uilib_core)
