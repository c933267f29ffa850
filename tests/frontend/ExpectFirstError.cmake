# Runs TOOL with ARGS (a list) and checks its exit code (CODE) and that the first line of standard
# error matches ERROR (the usage that follows a refused command line is not checked).
execute_process(COMMAND "${TOOL}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
string(REGEX REPLACE "\n.*" "" first "${err}")
if(NOT first MATCHES "${ERROR}")
  message(FATAL_ERROR "the first line of stderr does not match '${ERROR}':\n${err}")
endif()
