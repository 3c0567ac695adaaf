# Installer: reading a 10,000-entry [CopyFile] list, and merging a 10,000-entry [DeleteFile]
# section with a previous log of 10,000 (half of them duplicates).
lobirex_add_bench(NAME bench_setup_script
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/setup_script_bench.cpp
  LIBS Lobirex::Setup)
