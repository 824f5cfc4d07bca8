# The master input dialog timed through its windows: opened on an eight-appliance multiple
# occupancy to its first page, "Weiter" between two pages, and leaving a module through the tree.
# Needs a display: run it by hand under xvfb-run -a -s "-screen 0 1280x1024x24".
if(TARGET shell_ui)
  set(qk_bench_acht ${CMAKE_CURRENT_BINARY_DIR}/BenchAcht.JX3)
  add_custom_command(
    OUTPUT ${qk_bench_acht}
    COMMAND mksample --prog ${QK_PROGRAM_DIR} --request ${CMAKE_CURRENT_LIST_DIR}/pages_gui_acht.anfrage
            --out ${qk_bench_acht} --kind multiple
    DEPENDS mksample sample_tables ${CMAKE_CURRENT_LIST_DIR}/pages_gui_acht.anfrage
    COMMENT "Calculating the eight-appliance installation of the page benchmarks"
    VERBATIM)
  add_custom_target(bench_pages_gui_document DEPENDS ${qk_bench_acht})
  add_executable(bench_pages_gui ${CMAKE_CURRENT_LIST_DIR}/pages_gui_bench.cpp)
  target_link_libraries(bench_pages_gui PRIVATE shell_ui benchmark::benchmark)
  add_dependencies(bench_pages_gui bench_pages_gui_document sample_document)
  target_compile_definitions(bench_pages_gui PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}"
                             QK_BENCH_ACHT="${qk_bench_acht}")
endif()
