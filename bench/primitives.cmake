# Drawing primitives: a 36001-point trace in each line type with markers.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_primitives
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/primitives_bench.cpp
    LIBS Lobirex::Core Lobirex::GdiQt)
endif()
