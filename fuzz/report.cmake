# Report forms are files a user can edit with the designer or by hand.
qk_fuzz(fuzz_report_form ${CMAKE_CURRENT_LIST_DIR}/fuzz_report_form.cpp DEPS platform_report)
# Pictures a report form names are files anybody can put beside the forms.
qk_fuzz(fuzz_report_picture ${CMAKE_CURRENT_LIST_DIR}/fuzz_report_picture.cpp DEPS platform_report)
# A form that parses is printed and rendered: layout, page breaks and drawing of any form.
qk_fuzz(fuzz_report_render ${CMAKE_CURRENT_LIST_DIR}/fuzz_report_render.cpp DEPS platform_report)
