# The tender document's dialogs with windows (run by hand under xvfb-run): they start wx
# themselves, so the program has its own main.
if(TARGET tender_ui)
  add_executable(bench_tender_document_dialogs ${CMAKE_CURRENT_SOURCE_DIR}/tender_document_dialogs_bench.cpp
                                               ${PROJECT_SOURCE_DIR}/tender/velk/no_extension.cpp)
  target_link_libraries(bench_tender_document_dialogs PRIVATE tender_ui velkcore benchmark::benchmark)
endif()
