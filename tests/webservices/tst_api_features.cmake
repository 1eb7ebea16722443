target_sources(tst_api_features PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/apitestsupport.cpp)
target_link_libraries(tst_api_features PRIVATE jzksystemtest)
add_dependencies(tst_api_features backend-host boardsim)
