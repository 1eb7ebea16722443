target_sources(tst_webclient PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/stubhttpserver.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/stubhttpserver.h)
target_link_libraries(tst_webclient PRIVATE jzktestsupport)
