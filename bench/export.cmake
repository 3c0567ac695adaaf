# The clipboard copy's pictures of the stress document (placeable Windows metafile, enhanced
# metafile, PNG copy): time and bytes; the PNG copy of pages that reach far off the paper
# against their near twins: time, image size and peak resident memory.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_export
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/export_bench.cpp
    LIBS Lobirex::Core Lobirex::Engines Lobirex::GdiQt Qt6::Gui)
  target_include_directories(bench_export PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
