vorda_benchmark(turn_reader_bench SOURCES turn_reader_bench.cpp LIBS vorda_files)
target_include_directories(turn_reader_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
target_compile_definitions(turn_reader_bench PRIVATE VORDA_DEMO_TURN="${PROJECT_SOURCE_DIR}/examples/demo/XK7T12.K3")
