# Records of pipe sections inside calculation documents (files users exchange).
qk_fuzz(fuzz_pipe_section ${CMAKE_CURRENT_LIST_DIR}/fuzz_pipe_section.cpp DEPS calc)
