# The data-file reader on 27 traces of 36001 points against a bare number loop.
lobirex_add_bench(NAME bench_data_reader SOURCES bench_data_reader.cpp LIBS Lobirex::Data)
