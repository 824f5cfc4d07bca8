# Parsers of the platform layers: INI files and framework archives.
qk_fuzz(fuzz_ini ${CMAKE_CURRENT_LIST_DIR}/fuzz_ini.cpp DEPS platform_profile)
qk_fuzz(fuzz_archive ${CMAKE_CURRENT_LIST_DIR}/fuzz_archive.cpp DEPS platform_archive)
