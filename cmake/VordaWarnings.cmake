# Every target of the project compiles with the same warning set.
add_library(vorda_warnings INTERFACE)
target_compile_options(vorda_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(VORDA_WERROR)
  target_compile_options(vorda_warnings INTERFACE -Werror)
endif()
