jzk_bench(bench_settings SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_settings.cpp LIBS jzkmodels)
# The captured settings answers of the model tests, read through their helper.
target_include_directories(bench_settings PRIVATE ${CMAKE_SOURCE_DIR}/tests/models)
target_compile_definitions(bench_settings PRIVATE JZK_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/models/data")
