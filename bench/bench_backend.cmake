jzk_bench(bench_backend SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_backend.cpp LIBS jzksystemtest jzkboardlink jzktestsupport Qt5::Xml)
add_dependencies(bench_backend backend-host boardsim)
