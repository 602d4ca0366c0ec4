vorda_benchmark(cli_startup_bench SOURCES cli_startup_bench.cpp)
target_compile_definitions(cli_startup_bench PRIVATE VORDA_CLI_PATH="$<TARGET_FILE:vorda-cli>"
                                                     VORDA_DEMO_DIR="${PROJECT_SOURCE_DIR}/examples/demo")
add_dependencies(cli_startup_bench vorda-cli)
