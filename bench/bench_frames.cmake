jzk_bench(bench_frames SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_frames.cpp LIBS jzkboardlink)
