target_sources(tst_facadefiles PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h
                                    ${CMAKE_CURRENT_SOURCE_DIR}/facaderig.h)
target_link_libraries(tst_facadefiles PRIVATE jzktestsupport)
