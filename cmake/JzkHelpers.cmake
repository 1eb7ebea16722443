# jzk_require_listed(WHAT PATTERN FILE...): stops the configure when a file of the current source
# folder that matches PATTERN is not among the FILEs: left out of a list, it would silently not be
# built.
function(jzk_require_listed what pattern)
  file(GLOB present CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  foreach(file ${present})
    if(NOT file IN_LIST ARGN)
      message(FATAL_ERROR "${what}: ${file} is not listed")
    endif()
  endforeach()
endfunction()

# jzk_library(NAME [SOURCES file...] [PRIVATE_HEADERS file...] [DEPS lib...] [QT module...])
# A static library made of the listed sources, or without SOURCES of every source in the
# current folder. PRIVATE_HEADERS name headers of the folder's internal/: the library sees them,
# and the tests that ask for them (jzk_test_folder INTERNALS); no other library does.
function(jzk_library name)
  cmake_parse_arguments(L "" "" "SOURCES;PRIVATE_HEADERS;DEPS;QT" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(L_SOURCES)
    set(srcs ${L_SOURCES})
    jzk_require_listed("${name} SOURCES" *.cpp ${L_SOURCES})
    # Headers that only the library itself (and its own tests) include live in internal/:
    # other libraries do not see them.
    file(GLOB present CONFIGURE_DEPENDS RELATIVE ${dir}/internal ${dir}/internal/*.h)
    foreach(file ${present})
      if(NOT file IN_LIST L_PRIVATE_HEADERS)
        message(FATAL_ERROR "${name}: internal/${file} is not among its PRIVATE_HEADERS")
      endif()
    endforeach()
    foreach(file ${L_PRIVATE_HEADERS})
      list(APPEND srcs internal/${file})
    endforeach()
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  endif()
  if(NOT srcs)
    message(FATAL_ERROR "${name}: no sources in ${dir}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${dir})
  if(L_PRIVATE_HEADERS)
    target_include_directories(${name} PRIVATE ${dir}/internal)
    set_target_properties(${name} PROPERTIES JZK_INTERNAL_DIR ${dir}/internal)
  endif()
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

# jzk_test_folder(LIBS lib... [SUPPORT test...] [SYSTEM test...] [API test...] [THREADED test...]
#                 [GUI test...] [SHARED file...] [SHARED_BY test...] [DEPENDS target...]
#                 [LABELS label...] [TIMEOUT s])
# Registers every tst_*.cpp of the current folder as a test (jzk_test), all linked with LIBS;
# the tests named after SUPPORT also link jzktestsupport, those after SYSTEM jzksystemtest and
# are built after the board simulator and backend-host, those after API get apitestsupport.cpp
# of the folder, those after SHARED_BY the folder's files named after SHARED. Every test is
# built after the DEPENDS targets.
# The THREADED tests run threads against each other: they carry the label "threads", which the
# thread-sanitizer stage selects. A test that builds a GUI application (QTEST_MAIN, a
# QGuiApplication or QApplication in its source, or named after GUI when it does so out of
# sight, through a helper or a child process) carries the label "gui": the address-sanitizer
# stage runs those without leak detection, as the display platform never frees its screen.
function(jzk_test_folder)
  cmake_parse_arguments(F "" "TIMEOUT" "LIBS;INTERNALS;SUPPORT;SYSTEM;API;THREADED;GUI;SHARED;SHARED_BY;DEPENDS;LABELS" ${ARGN})
  # INTERNALS: libraries whose private headers (internal/) these tests may include.
  set(internal_dirs)
  foreach(lib ${F_INTERNALS})
    get_target_property(internal ${lib} JZK_INTERNAL_DIR)
    if(NOT internal)
      message(FATAL_ERROR "jzk_test_folder: ${lib} has no private headers")
    endif()
    list(APPEND internal_dirs ${internal})
  endforeach()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(named ${F_SUPPORT} ${F_SYSTEM} ${F_API} ${F_THREADED} ${F_GUI} ${F_SHARED_BY})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${named}.cpp)
      message(FATAL_ERROR "jzk_test_folder: ${named} names no test of ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()
  set(shared)
  foreach(file ${F_SHARED})
    list(APPEND shared ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    set(sources ${src})
    set(libs ${F_LIBS})
    set(labels ${F_LABELS})
    if(name IN_LIST F_API)
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/apitestsupport.cpp)
    endif()
    if(name IN_LIST F_SHARED_BY)
      list(APPEND sources ${shared})
    endif()
    if(name IN_LIST F_SUPPORT)
      list(APPEND libs jzktestsupport)
    endif()
    if(name IN_LIST F_SYSTEM)
      list(APPEND libs jzksystemtest)
    endif()
    if(name IN_LIST F_THREADED)
      list(APPEND labels threads)
    endif()
    file(STRINGS ${src} gui_lines REGEX "QTEST_MAIN|QGuiApplication|(^|[^A-Za-z_])QApplication([^A-Za-z_]|$)")
    if((gui_lines OR name IN_LIST F_GUI) AND NOT gui IN_LIST labels)
      list(APPEND labels gui)
    endif()
    set(timeout)
    if(F_TIMEOUT)
      set(timeout TIMEOUT ${F_TIMEOUT})
    endif()
    jzk_test(${name} SOURCES ${sources} LIBS ${libs} LABELS ${labels} ${timeout})
    if(name IN_LIST F_SYSTEM)
      add_dependencies(${name} backend-host boardsim)
    endif()
    if(internal_dirs)
      target_include_directories(${name} PRIVATE ${internal_dirs})
    endif()
    if(F_DEPENDS)
      add_dependencies(${name} ${F_DEPENDS})
    endif()
  endforeach()
endfunction()

# jzk_xvfb_command(OUT_VAR): the command prefix that runs a test on a virtual X server of its own.
# xvfb-run -a looks for a free display upwards from its start number; tests started at the same
# moment from one number can pick the same display, and the loser's program finds no server. So
# each test gets its own start number, eight apart.
function(jzk_xvfb_command out)
  find_program(XVFB_RUN xvfb-run REQUIRED)
  get_property(count GLOBAL PROPERTY JZK_XVFB_TESTS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR display "100 + 8 * ${count}")
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY JZK_XVFB_TESTS ${count})
  set(${out} ${XVFB_RUN} -a -n ${display} -s "-screen 0 1280x800x24" PARENT_SCOPE)
endfunction()
