vorda_fuzz_target(aux_reader aux_reader.cpp vorda_files)
