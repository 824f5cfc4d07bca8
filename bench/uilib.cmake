# The window library's benchmark starts wx itself, so it has its own main (no benchmark_main).
if(TARGET uilib)
  add_executable(bench_uilib uilib_bench.cpp)
  target_link_libraries(bench_uilib PRIVATE uilib benchmark::benchmark)
endif()
