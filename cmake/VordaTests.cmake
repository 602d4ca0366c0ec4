include(GoogleTest)
find_package(GTest REQUIRED)

# vorda_test_program(NAME SOURCES... LIBS lib...)
# One GoogleTest program per engine folder; every test case becomes a ctest test.
function(vorda_test_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorda_test_support GTest::gtest GTest::gmock GTest::gtest_main
                        vorda_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
