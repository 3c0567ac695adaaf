# A click on the stress document's last axis: the page editor's redraw and pick pass, and the
# pick pass alone.
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_page_editor
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/page_editor_bench.cpp
    LIBS Lobirex::Editing Lobirex::Engines Lobirex::GdiQt Qt6::Gui)
  target_include_directories(bench_page_editor PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
