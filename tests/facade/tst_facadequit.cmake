target_sources(tst_facadequit PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h)
target_link_libraries(tst_facadequit PRIVATE jzksystemtest Qt5::Xml)
add_dependencies(tst_facadequit boardsim)
