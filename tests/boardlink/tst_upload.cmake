target_link_libraries(tst_upload PRIVATE jzksystemtest)
# The whole-upgrade cases run against the board simulator.
add_dependencies(tst_upload boardsim)
