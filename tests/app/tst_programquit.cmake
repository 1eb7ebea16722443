target_link_libraries(tst_programquit PRIVATE jzksystemtest Qt5::Xml)
add_dependencies(tst_programquit boardsim)
