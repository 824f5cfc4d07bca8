# The tender program's list view with a display: scrolling, tab change, totals, the diameter change
# on a large catalogue and the start with a saved tender. Run by hand under
# xvfb-run -a -s "-screen 0 1280x1024x24".
if(TARGET tender_ui AND TARGET velkqk)
  add_executable(bench_velk_windows ${CMAKE_CURRENT_LIST_DIR}/velk_windows_bench.cpp
                                    ${PROJECT_SOURCE_DIR}/tender/velk/extension_binding.cpp)
  target_link_libraries(bench_velk_windows PRIVATE tender_ui velkcore velkqk benchmark::benchmark)
  add_dependencies(bench_velk_windows velk velk_windows sample_document2 sample_tables)
  target_compile_definitions(bench_velk_windows PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
endif()
