# Registry: loading and saving a hive of 100,000 values.
lobirex_add_bench(NAME bench_registry SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_bench.cpp
  LIBS Lobirex::Registry)
