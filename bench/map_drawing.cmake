vorda_benchmark(map_drawing_bench SOURCES map_drawing_bench.cpp LIBS vorda_files vorda_qt_canvas)
target_include_directories(map_drawing_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
target_compile_definitions(map_drawing_bench PRIVATE VORDA_DEMO_TURN="${PROJECT_SOURCE_DIR}/examples/demo/XK7T12.K3")
