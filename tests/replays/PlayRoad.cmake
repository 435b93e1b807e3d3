# Plays the road to the map headless, taps one area of the map and checks the screen that runs
# after each step in the node-tree dumps.
# -DPROGRAM=... -DROAD=... -DWORK=... -DTAP="X Y" -DAREA_SCREEN=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(READ ${ROAD} road)
file(WRITE ${WORK}/area.replay "${road}tap ${TAP}\n# The flash, then the 1 s fade.\nwait 2.5\ndump 6-area.txt\n")
execute_process(
  COMMAND ${PROGRAM} --headless --data-dir ${WORK}/data --replay ${WORK}/area.replay
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the road to ${AREA_SCREEN} failed: ${result}")
endif()
set(steps 1-start-up LoadingPage 2-title HomeScene 3-choose-person ChoosePersonLayer 4-processing ProcessingPage
  5-map ChooseMapLayer 6-area ${AREA_SCREEN})
while(steps)
  list(POP_FRONT steps dump screen)
  file(STRINGS ${WORK}/${dump}.txt lines LIMIT_COUNT 2)
  list(GET lines 1 layer)
  # A screen still standing in for its area shows as a placeholder named after it.
  if(NOT layer MATCHES "^  (${screen} |PlaceholderLayer name=\"${screen}\")")
    message(FATAL_ERROR "${dump}.txt: expected ${screen}, found: ${layer}")
  endif()
endwhile()
message(STATUS "the road reaches ${AREA_SCREEN}")
