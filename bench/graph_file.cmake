# Writing and reading the largest graph document (about 8 MB).
lobirex_add_bench(NAME bench_graph_file SOURCES bench_graph_file.cpp LIBS Lobirex::Core)
target_include_directories(bench_graph_file PRIVATE ${PROJECT_SOURCE_DIR}/tests)
