# Pattern analyses and conversions: the pattern report and the XPD of 36001-point traces,
# smoothing with 999 points.
lobirex_add_bench(NAME bench_analysis
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analysis_bench.cpp
  LIBS Lobirex::Data)
