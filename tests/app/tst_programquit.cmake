target_link_libraries(tst_programquit PRIVATE jzksystemtest Qt5::Xml)
add_dependencies(tst_programquit boardsim)
# The program it runs builds a QApplication (see the "gui" label of scripts/sanitizers.sh).
set_property(TEST tst_programquit APPEND PROPERTY LABELS gui)
