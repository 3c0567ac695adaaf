# The list and point edits: a range delete over a full pool and the point editor's fill and
# write-back on a trace of 36001 points.
lobirex_add_bench(NAME bench_data_edit SOURCES bench_data_edit.cpp LIBS Lobirex::Data)
