# The list and point edits: a range delete over a full pool and the point editor's fill and
# write-back on a trace of 36001 points.
lobirex_add_bench(NAME bench_data_edit SOURCES bench_data_edit.cpp LIBS Lobirex::Data)
# The point editor window itself, offscreen, opened on the same trace and edited once.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_data_edit_view
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/data_edit_view_bench.cpp
    LIBS Lobirex::DataQt)
endif()
