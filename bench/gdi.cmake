# Drawing device: line-to batching of the Qt back-end.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_gdi_lines
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/gdi_lines_bench.cpp
    LIBS Lobirex::GdiQt)
endif()
