# Opening the title dialog with 2,000 offered faces: the first opening (the form built and
# its lists filled) and every later one (the fields reloaded).
if(LOBIREX_BUILD_GUI)
  lobirex_add_bench(NAME bench_axis_settings
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/axis_settings_bench.cpp
    LIBS Lobirex::AxesQt Qt6::Widgets)
  target_include_directories(bench_axis_settings PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
