# kovra_add_test(<name> LABEL <subsystem> SOURCES <files...> LIBS <libs...> [GUI] [SERIAL] [TIMEOUT <s>])
#
# One GoogleTest executable, each of its tests registered with CTest and labelled with
# its subsystem. GUI tests also carry the label "gui" and run under their own X server with a
# window manager, as a user's desktop has one (tools/xvfb-run-test.sh), with the XDG folders
# pointed into the build tree so that no test touches the user's configuration. Every test has
# a time limit.
find_package(GTest REQUIRED)

set(KOVRA_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${KOVRA_TEST_HOME}/config ${KOVRA_TEST_HOME}/data ${KOVRA_TEST_HOME}/cache ${KOVRA_TEST_HOME}/runtime)

function(kovra_add_test name)
  cmake_parse_arguments(T "GUI;SERIAL" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE KOVRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KOVRA_STAGE_DIR="${KOVRA_STAGE_DIR}")
  set(env
    "XDG_CONFIG_HOME=${KOVRA_TEST_HOME}/config"
    "XDG_DATA_HOME=${KOVRA_TEST_HOME}/data"
    "XDG_CACHE_HOME=${KOVRA_TEST_HOME}/cache"
    "XDG_RUNTIME_DIR=${KOVRA_TEST_HOME}/runtime"
    "NO_AT_BRIDGE=1")
  if(T_GUI)
    list(APPEND env "KOVRA_WM=1")
    # Tests found by reading the sources are added here directly, so their lists of labels
    # and variables reach CTest whole.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/xvfb-run-test.sh")
    gtest_add_tests(TARGET ${name} TEST_LIST found)
    set_tests_properties(${found} PROPERTIES LABELS "${T_LABEL};gui" TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
    if(T_SERIAL)
      set_tests_properties(${found} PROPERTIES RUN_SERIAL TRUE)
    endif()
    return()
  endif()
  # Discovered tests take only single values through gtest_discover_tests, so the variables
  # ride on the command instead.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${env}")
  set(props LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT})
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
