# cmake -DPROGRAM=<file> -DQT=<ON|OFF> -P loads_qt.cmake
# Fails unless the shared libraries the dynamic loader gives the program (those it needs and those they need) include
# a Qt library exactly when QT is ON.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not list the libraries of ${PROGRAM}")
endif()
string(REGEX MATCHALL "libQt[^ \t\n]*" qt "${libraries}")
if(QT AND NOT qt)
  message(FATAL_ERROR "${PROGRAM} loads no Qt library")
elseif(NOT QT AND qt)
  message(FATAL_ERROR "${PROGRAM} loads Qt: ${qt}")
endif()
