# jzk_library(NAME [DEPS lib...] [QT module...])
# A static library made of every source in the current folder.
function(jzk_library name)
  cmake_parse_arguments(L "" "" "DEPS;QT" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    message(STATUS "${name}: no sources yet, not built")
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set(qtlibs)
  foreach(m ${L_QT})
    list(APPEND qtlibs Qt5::${m})
  endforeach()
  target_link_libraries(${name} PUBLIC ${L_DEPS} ${qtlibs})
endfunction()

# jzk_test(NAME SOURCES file... LIBS lib... [ENV VAR=value...] [LABELS label...] [TIMEOUT s])
# A QtTest executable in build/bin, registered with ctest and run headless.
function(jzk_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt5::Test)
  target_compile_definitions(${name} PRIVATE
    JZK_SOURCE_FILES_DIR="${JZK_SOURCE_FILES_DIR}"
    JZK_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    JZK_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# jzk_bench(NAME SOURCES file... LIBS lib...): a Google Benchmark executable, not run by ctest.
function(jzk_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE
    JZK_SOURCE_FILES_DIR="${JZK_SOURCE_FILES_DIR}"
    JZK_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endfunction()
