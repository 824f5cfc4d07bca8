# The partner run takes a request file from another program and answers with a verdict.
qk_fuzz(fuzz_partner_run ${CMAKE_CURRENT_LIST_DIR}/fuzz_partner_run.cpp DEPS app)
target_compile_definitions(fuzz_partner_run PRIVATE QK_FUZZ_PROGRAM_DIR="${QK_PROGRAM_DIR}")
add_dependencies(fuzz_partner_run sample_tables)
# A document a user received runs through structure building, calculation and the report.
qk_fuzz(fuzz_document_run ${CMAKE_CURRENT_LIST_DIR}/fuzz_document_run.cpp DEPS app)
target_compile_definitions(fuzz_document_run PRIVATE QK_FUZZ_PROGRAM_DIR="${QK_PROGRAM_DIR}")
add_dependencies(fuzz_document_run sample_tables)
