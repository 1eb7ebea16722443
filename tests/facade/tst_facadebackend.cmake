target_sources(tst_facadebackend PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h)
target_link_libraries(tst_facadebackend PRIVATE jzksystemtest)
target_include_directories(tst_facadebackend PRIVATE ${CMAKE_SOURCE_DIR}/tests/boardlink)
add_dependencies(tst_facadebackend boardsim)
