vorda_fuzz_target(xk_reader xk_reader.cpp vorda_files)
