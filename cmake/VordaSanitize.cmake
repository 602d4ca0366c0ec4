# The sanitizer build checks every test program and fuzz target with ASan and UBSan.
if(VORDA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every library for coverage, so the fuzzers see into the engine.
if(VORDA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
