# The manufacturer extension: option derivation and the conversion of installation texts, which
# arrive from the calculation program, over DDE and from companion files.
qk_fuzz(fuzz_extension_conversion ${CMAKE_CURRENT_LIST_DIR}/fuzz_extension_conversion.cpp DEPS velkqk)
# Chimney templates and their option lines, which the template dialog and other programs write.
qk_fuzz(fuzz_extension_templates ${CMAKE_CURRENT_LIST_DIR}/fuzz_extension_templates.cpp DEPS velkqk)
