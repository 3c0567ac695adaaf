# Installer: expanding a 200 MB SZDD file from disk to disk.
lobirex_add_bench(NAME bench_setup SOURCES ${CMAKE_CURRENT_LIST_DIR}/setup_bench.cpp
  LIBS Lobirex::Setup)
target_include_directories(bench_setup PRIVATE ${PROJECT_SOURCE_DIR}/tests)
