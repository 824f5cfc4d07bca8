# Start of the windowed program with the sample document, to the main view's first paint. Needs a
# display: run it by hand under xvfb-run -a -s "-screen 0 1280x1024x24".
if(TARGET shell_ui)
  add_executable(bench_gui_start ${CMAKE_CURRENT_LIST_DIR}/gui_start_bench.cpp)
  target_link_libraries(bench_gui_start PRIVATE shell_ui benchmark::benchmark)
  add_dependencies(bench_gui_start sample_document)
  target_compile_definitions(bench_gui_start PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
endif()
