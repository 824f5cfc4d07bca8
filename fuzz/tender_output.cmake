# Tender output of tenders from fuzzed tender files (GAEB 90 in every phase and character set, the
# PDF offer), and the placeholders of the tender's texts on arbitrary text.
qk_fuzz(fuzz_tender_output ${CMAKE_CURRENT_LIST_DIR}/fuzz_tender_output.cpp DEPS velkcore velkdruck)
target_compile_definitions(fuzz_tender_output PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
qk_fuzz(fuzz_placeholders ${CMAKE_CURRENT_LIST_DIR}/fuzz_placeholders.cpp DEPS velkcore)
