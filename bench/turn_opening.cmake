# Not through vorda_benchmark: this program has its own main, for the growth lines after the table.
add_executable(turn_opening_bench turn_opening_bench.cpp capacity_turn.cpp growth_reporter.cpp)
target_link_libraries(turn_opening_bench PRIVATE vorda_files vorda_test_support benchmark::benchmark vorda_warnings)
target_include_directories(turn_opening_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
target_compile_definitions(turn_opening_bench PRIVATE VORDA_DEMO_TURN="${PROJECT_SOURCE_DIR}/examples/demo/XK7T12.K3"
                                                      VORDA_HERALDRY_DIR="${PROJECT_SOURCE_DIR}/data/heraldry")
