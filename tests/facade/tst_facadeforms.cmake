target_sources(tst_facadeforms PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h
                                    ${CMAKE_CURRENT_SOURCE_DIR}/facaderig.h)
target_link_libraries(tst_facadeforms PRIVATE jzktestsupport)
