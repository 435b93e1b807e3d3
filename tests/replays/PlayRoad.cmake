# Plays the road to the map headless, taps one area of the map and checks the screen that runs
# after each step in the node-tree dumps.
# -DPROGRAM=... -DROAD=... -DWORK=... -DTAP="X Y" -DAREA_SCREEN=...
include(${CMAKE_CURRENT_LIST_DIR}/PlayReplay.cmake)
play_after_road(area.replay "tap ${TAP}\n# The flash, then the 1 s fade.\nwait 2.5\ndump 6-area.txt\n"
  "the road to ${AREA_SCREEN} failed")
set(steps 1-start-up LoadingPage 2-title HomeScene 3-choose-person ChoosePersonLayer 4-processing ProcessingPage
  5-map ChooseMapLayer 6-area ${AREA_SCREEN})
while(steps)
  list(POP_FRONT steps dump screen)
  file(STRINGS ${WORK}/${dump}.txt lines LIMIT_COUNT 2)
  expect_running_screen(${dump} "${lines}" "^  ${screen} " ${screen})
endwhile()
message(STATUS "the road reaches ${AREA_SCREEN}")
