# The window-free drawings of the program shell: the fan diagram over the sample fan table and the
# value balloon.
qk_bench(bench_shell_core ${CMAKE_CURRENT_LIST_DIR}/shell_core_bench.cpp DEPS shell_core)
add_dependencies(bench_shell_core sample_tables)
target_compile_definitions(bench_shell_core PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
