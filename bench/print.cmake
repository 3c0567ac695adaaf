# The stress document (10 axes, 1,000,000 points, 400 objects) printed through the built-in
# PDF printer: the time of one job and the size of the file it writes.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_print
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/print_bench.cpp
    LIBS Lobirex::AppQt)
  target_include_directories(bench_print PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
