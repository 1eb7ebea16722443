jzk_bench(bench_web SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_web.cpp LIBS jzktestsupport)
add_dependencies(bench_web backend-host boardsim)
