jzk_bench(bench_models SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_models.cpp LIBS jzkmodels)
