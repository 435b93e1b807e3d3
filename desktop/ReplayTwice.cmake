# Plays one replay twice headless, each run in a fresh folder with fresh saved data, and fails
# unless both runs succeed and write byte-identical screenshots and node-tree dumps. SECOND_ARGS,
# if given, are options of the second run only.
# -DPROGRAM=... -DREPLAY=... -DWORK=... [-DSECOND_ARGS=...]
file(REMOVE_RECURSE ${WORK})
separate_arguments(second_args UNIX_COMMAND "${SECOND_ARGS}")
foreach(run first second)
  file(MAKE_DIRECTORY ${WORK}/${run}/data)
  set(extra)
  if(run STREQUAL "second")
    set(extra ${second_args})
  endif()
  execute_process(
    COMMAND ${PROGRAM} --headless --data-dir ${WORK}/${run}/data --replay ${REPLAY} ${extra}
    WORKING_DIRECTORY ${WORK}/${run}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${run} run of ${REPLAY} failed: ${result}")
  endif()
endforeach()
file(GLOB outputs RELATIVE ${WORK}/first ${WORK}/first/*.png ${WORK}/first/*.txt)
if(NOT outputs)
  message(FATAL_ERROR "${REPLAY} wrote no screenshot or dump")
endif()
foreach(output ${outputs})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${output} ${WORK}/second/${output}
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${output} differs between two runs of ${REPLAY}")
  endif()
endforeach()
message(STATUS "${outputs}: the same in both runs")
