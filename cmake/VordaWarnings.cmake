# Every target of the project compiles with the same warning set.
add_library(vorda_warnings INTERFACE)
target_compile_options(vorda_warnings INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12's -Wrestrict sees overlapping copies inside std::string's own concatenation once -O3 inlines it (the
# release build): the warning is wrong there, and as an error it stops the build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vorda_warnings INTERFACE -Wno-restrict)
endif()
if(VORDA_WERROR)
  target_compile_options(vorda_warnings INTERFACE -Werror)
endif()
