# Start of the windowed program with the sample document, to the main view's first paint. Needs a
# display: run it by hand under xvfb-run -a -s "-screen 0 1280x1024x24".
if(TARGET shell_ui)
  add_executable(bench_gui_start ${CMAKE_CURRENT_LIST_DIR}/gui_start_bench.cpp)
  target_link_libraries(bench_gui_start PRIVATE shell_ui benchmark::benchmark)
  add_dependencies(bench_gui_start sample_document)
  target_compile_definitions(bench_gui_start PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
endif()

# The whole start as a process, from its start to the first paint, beside a minimal wx/GTK program
# painting one child window. Needs a display as well.
if(TARGET shell_ui)
  add_executable(bench_minimal_frame ${CMAKE_CURRENT_LIST_DIR}/minimal_frame.cpp)
  target_link_libraries(bench_minimal_frame PRIVATE qk_wx)
  add_executable(bench_gui_process_start ${CMAKE_CURRENT_LIST_DIR}/gui_process_start_bench.cpp)
  target_link_libraries(bench_gui_process_start PRIVATE platform_profile platform_dde benchmark::benchmark)
  add_dependencies(bench_gui_process_start qk13384 bench_minimal_frame sample_document)
  target_compile_definitions(bench_gui_process_start PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}"
                             QK_MINIMAL_FRAME="$<TARGET_FILE:bench_minimal_frame>")
endif()
