target_sources(tst_facadeface PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h)
