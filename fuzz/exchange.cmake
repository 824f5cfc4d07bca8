qk_fuzz(fuzz_project_import ${CMAKE_CURRENT_LIST_DIR}/fuzz_project_import.cpp DEPS exchange)
qk_fuzz(fuzz_transfer_import ${CMAKE_CURRENT_LIST_DIR}/fuzz_transfer_import.cpp DEPS document)
