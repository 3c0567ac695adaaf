# The full page pass on the stress document (10 axes, 1,000,000 points, 400 objects) into a
# 1920 x 1080 image at 100 % and 1000 %, the measuring pass alone, and a bare QPainter
# baseline drawing the same traces, with the ratio of the two; the main window's redraw (a
# 1600 x 1000 back buffer) of one axis of each kind and of the stress document at 100 % and
# 1000 % (LOBIREX_BENCH_PICTURES=DIR saves what it drew there); the stress page with every
# trace pen one and three pixels wide.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_page
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/page_bench.cpp
    LIBS Lobirex::Core Lobirex::Engines Lobirex::GdiQt Qt6::Gui)
  target_include_directories(bench_page PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
