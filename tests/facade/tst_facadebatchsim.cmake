target_sources(tst_facadebatchsim PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h)
target_link_libraries(tst_facadebatchsim PRIVATE jzksystemtest)
add_dependencies(tst_facadebatchsim boardsim)
