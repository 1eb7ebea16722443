target_sources(tst_api_upgrade PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/apitestsupport.cpp)
target_link_libraries(tst_api_upgrade PRIVATE jzksystemtest)
add_dependencies(tst_api_upgrade backend-host boardsim)
