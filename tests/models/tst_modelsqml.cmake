target_link_libraries(tst_modelsqml PRIVATE Qt5::QuickTest Qt5::Quick)
target_compile_definitions(tst_modelsqml PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/qml")
