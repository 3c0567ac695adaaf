# Installer: uninstalling a package of 10,000 files, 100 of them shared.
lobirex_add_bench(NAME bench_uninstall SOURCES ${CMAKE_CURRENT_LIST_DIR}/uninstall_bench.cpp
  LIBS Lobirex::Setup)
target_include_directories(bench_uninstall PRIVATE ${PROJECT_SOURCE_DIR}/tests)
