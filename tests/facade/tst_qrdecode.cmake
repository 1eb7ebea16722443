target_sources(tst_qrdecode PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.cpp ${CMAKE_CURRENT_SOURCE_DIR}/facadetest.h)
target_link_libraries(tst_qrdecode PRIVATE jzktestsupport QZXing::QZXing Qt5::Gui)
find_program(QRENCODE_PROGRAM qrencode)
target_compile_definitions(tst_qrdecode PRIVATE JZK_QRENCODE="${QRENCODE_PROGRAM}")
