# Installer: the install run's cost against its script's size (files, registry and INI values).
lobirex_add_bench(NAME bench_install_scale SOURCES ${CMAKE_CURRENT_LIST_DIR}/install_scale_bench.cpp
  LIBS Lobirex::Setup)
target_include_directories(bench_install_scale PRIVATE ${PROJECT_SOURCE_DIR}/tests)
