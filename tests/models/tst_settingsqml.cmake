target_link_libraries(tst_settingsqml PRIVATE Qt5::QuickTest Qt5::Quick)
target_compile_definitions(tst_settingsqml PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/qml_settings")
