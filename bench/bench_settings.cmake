jzk_bench(bench_settings SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_settings.cpp LIBS jzkmodels)
target_compile_definitions(bench_settings PRIVATE JZK_MODELS_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/models/data")
