# Installer: the install run of 10,000 small files and of one 200 MB SZDD file, without pauses.
lobirex_add_bench(NAME bench_install_run SOURCES ${CMAKE_CURRENT_LIST_DIR}/install_run_bench.cpp
  LIBS Lobirex::Setup)
target_include_directories(bench_install_run PRIVATE ${PROJECT_SOURCE_DIR}/tests)
