# Runs the program with ARGS (space-separated) and fails unless it exits with CODE and its
# output (stdout and stderr together) matches the regular expression EXPECT.
# -DPROGRAM=... -DARGS=... -DCODE=... -DEXPECT=...
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result STREQUAL "${CODE}")
  message(FATAL_ERROR "'${ARGS}' exited with ${result}, not ${CODE}:\n${output}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "'${ARGS}' did not say \"${EXPECT}\":\n${output}")
endif()
message(STATUS "'${ARGS}': ${CODE}")
