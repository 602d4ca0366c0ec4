vorda_benchmark(battle_bench SOURCES battle_bench.cpp LIBS vorda_battle)
