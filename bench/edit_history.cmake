vorda_benchmark(edit_history_bench SOURCES edit_history_bench.cpp LIBS vorda_engine)
target_include_directories(edit_history_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
target_compile_definitions(edit_history_bench PRIVATE VORDA_DEMO_DIR="${PROJECT_SOURCE_DIR}/examples/demo")
