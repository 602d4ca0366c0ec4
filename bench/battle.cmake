vorda_benchmark(battle_bench SOURCES battle_bench.cpp LIBS vorda_battle)
vorda_benchmark(battle_estimate_bench SOURCES battle_estimate_bench.cpp LIBS vorda_battle vorda_files vorda_test_support)
target_compile_definitions(battle_estimate_bench PRIVATE VORDA_DEMO_DIR="${PROJECT_SOURCE_DIR}/examples/demo")
