# Shared by the replay scripts: each run starts in a fresh work folder with empty saved data and
# plays the road to the map followed by its own steps.

# Writes the road and STEPS into WORK/NAME and plays it headless, with the program's further
# arguments if any; a failed run stops the script with FAILURE and the exit code.
function(play_after_road name steps failure)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/data)
  file(READ ${ROAD} road)
  file(WRITE ${WORK}/${name} "${road}${steps}")
  execute_process(
    COMMAND ${PROGRAM} --headless --data-dir ${WORK}/data --replay ${WORK}/${name} ${ARGN}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${failure}: ${result}")
  endif()
endfunction()

# Stops the script unless the running screen, the second line of a dump, matches PATTERN.
function(expect_running_screen dump lines pattern screen)
  list(GET lines 1 layer)
  if(NOT layer MATCHES "${pattern}")
    message(FATAL_ERROR "${dump}.txt: expected ${screen}, found: ${layer}")
  endif()
endfunction()
