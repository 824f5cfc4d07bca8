# The tender program's outside inputs: texts poked and executed on each of its six DDE topics
# (the CAD transfer among them), its command line, the portal file and companion files, converted
# with libvelkqk.so bound as velk binds it.
if(TARGET velkqk)
  qk_fuzz(fuzz_velk_exchange ${CMAKE_CURRENT_LIST_DIR}/fuzz_velk_exchange.cpp DEPS velkcore velkqk)
  target_sources(fuzz_velk_exchange PRIVATE ${PROJECT_SOURCE_DIR}/tender/velk/extension_binding.cpp)
  target_compile_definitions(fuzz_velk_exchange PRIVATE QK_PROGRAM_DIR="${QK_PROGRAM_DIR}")
  add_dependencies(fuzz_velk_exchange sample_tables)
endif()
