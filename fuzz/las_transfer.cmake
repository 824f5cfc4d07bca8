# Air-flue transfers as an air-flue program sends them: the reader and the builder of the
# installation text the tender program makes of them.
qk_fuzz(fuzz_las_transfer ${CMAKE_CURRENT_LIST_DIR}/fuzz_las_transfer.cpp DEPS tender_ui_core)
