# Own main: the turn is written to a temporary folder before the benchmarks are registered.
add_executable(phase_timeline_bench phase_timeline_bench.cpp capacity_turn.cpp)
target_link_libraries(phase_timeline_bench PRIVATE vorda_files vorda_map vorda_test_support benchmark::benchmark
                                                   vorda_warnings)
target_include_directories(phase_timeline_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
