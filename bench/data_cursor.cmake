# The data cursor: the search of a click (100 series of a 36001-point trace, and the stress
# page), and key steps on the stress page with and without the full redraw.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_data_cursor
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/data_cursor_bench.cpp
    LIBS Lobirex::Editing Lobirex::Engines Lobirex::GdiQt Qt6::Gui)
  target_include_directories(bench_data_cursor PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
