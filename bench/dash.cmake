# The main window's redraw of a polar page whose dotted trace zig-zags across a 100 mm
# circle, with dots of 0.01 mm against the same page with dots of 0.75 mm: time and the
# peak of memory allocated during one redraw (LOBIREX_BENCH_PICTURES=DIR saves the pictures).
# BM_Bounded: pages whose numbers ask for far more than an output holds against the same
# pages with ordinary settings, redrawn at 100 % and 1000 % and as both metafiles (bytes).
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_dash
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dash_bench.cpp
    LIBS Lobirex::Core Lobirex::Engines Lobirex::GdiQt Qt6::Gui)
  target_include_directories(bench_dash PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
