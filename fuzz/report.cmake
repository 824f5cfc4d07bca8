# Report forms are files a user can edit with the designer or by hand.
qk_fuzz(fuzz_report_form ${CMAKE_CURRENT_LIST_DIR}/fuzz_report_form.cpp DEPS platform_report)
