# The RTF reader: remarks and templates come from memo fields and from files users edit.
qk_fuzz(fuzz_rtf ${CMAKE_CURRENT_LIST_DIR}/fuzz_rtf.cpp DEPS platform_rtf)
