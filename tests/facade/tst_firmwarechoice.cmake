target_sources(tst_firmwarechoice PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h)
target_link_libraries(tst_firmwarechoice PRIVATE jzktestsupport)
