# Runs TOOL headless with ARGS (a list) on a fresh DATA folder and compares the SHA-256 of its
# standard output and of the save file it leaves (DATA/PlayerProgress.dat) with STDOUT_SHA256 and
# SAVE_SHA256. On a mismatch it prints the values of this run, ready to paste into the test.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${TOOL}" --headless --data-dir "${DATA}" ${ARGS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
set(save "${DATA}/PlayerProgress.dat")
if(NOT EXISTS "${save}")
  message(FATAL_ERROR "the run left no save file at ${save}")
endif()
string(SHA256 stdout_sha256 "${out}")
file(SHA256 "${save}" save_sha256)
if(NOT stdout_sha256 STREQUAL STDOUT_SHA256 OR NOT save_sha256 STREQUAL SAVE_SHA256)
  message(FATAL_ERROR "the pinned result changed (see \"Pinned results\" in the README):\n"
    "  stdout ${stdout_sha256} (pinned ${STDOUT_SHA256})\n"
    "  save   ${save_sha256} (pinned ${SAVE_SHA256})\n"
    "stdout of this run:\n${out}")
endif()
