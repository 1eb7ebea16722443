# The bare framework window that bench_program measures the program against; it links only what
# such a window needs.
add_executable(bench_barewindow ${CMAKE_CURRENT_SOURCE_DIR}/bench_barewindow.cpp)
target_link_libraries(bench_barewindow PRIVATE Qt5::Widgets Qt5::Qml Qt5::Quick)
