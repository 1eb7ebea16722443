jzk_bench(bench_boardusers SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_boardusers.cpp LIBS jzkmodels)
