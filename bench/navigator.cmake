# The installation schematic: drawn for the main view, redrawn for a multiple occupancy, hovered.
qk_bench(bench_navigator ${CMAKE_CURRENT_LIST_DIR}/navigator_bench.cpp DEPS shell_core)
add_dependencies(bench_navigator sample_document)
target_compile_definitions(bench_navigator PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}"
                                                   QK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
