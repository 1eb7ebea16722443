# The whole program in the bench's process; needs the end-to-end rig (and so the user interface).
if(TARGET jzke2e)
  jzk_bench(bench_program SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_program.cpp $<TARGET_OBJECTS:jzkresources>
            ${CMAKE_BINARY_DIR}/src/app/fonts.qrc
            LIBS jzke2e jzkboardlink Qt5::Test)
  target_include_directories(bench_program PRIVATE ${CMAKE_SOURCE_DIR}/tests/boardlink)
  add_dependencies(bench_program boardsim)
  add_dependencies(bench_program bench_barewindow)
endif()
