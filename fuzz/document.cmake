# Calculation documents are files users exchange and the crash copy is read back at start-up.
qk_fuzz(fuzz_document ${CMAKE_CURRENT_LIST_DIR}/fuzz_document.cpp DEPS document)
