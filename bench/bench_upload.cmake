jzk_bench(bench_upload SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_upload.cpp LIBS jzkboardlink jzksystemtest)
target_include_directories(bench_upload PRIVATE ${CMAKE_SOURCE_DIR}/tests/boardlink)
add_dependencies(bench_upload boardsim)
