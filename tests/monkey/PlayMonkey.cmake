# Plays the road to the map, the steps to one screen and then a monkey's random input headless,
# and expects a clean exit. A small frame: the game plays the same in design points, and the
# rasteriser's time goes down with the pixels.
# -DPROGRAM=... -DMONKEY=... -DROAD=... -DSTEPS="command|command|..." -DSCREEN=... -DSEED=...
# -DSECONDS=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/../replays/PlayReplay.cmake)
execute_process(COMMAND ${MONKEY} ${SEED} ${SECONDS} OUTPUT_VARIABLE random RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the monkey wrote no replay for seed ${SEED}: ${result}")
endif()
string(REPLACE "|" "\n" steps "${STEPS}")
play_after_road(monkey.replay "${steps}\ndump start.txt\n${random}"
  "seed ${SEED} from ${SCREEN} failed (kept as ${WORK}/monkey.replay)" --size 256x192)
file(STRINGS ${WORK}/start.txt lines LIMIT_COUNT 2)
expect_running_screen(start "${lines}" "^  ${SCREEN} " ${SCREEN})
# The running screen of each dump, once each, in the order first reached.
file(GLOB dumps ${WORK}/monkey-*.txt)
set(screens "")
foreach(dump ${dumps})
  file(STRINGS ${dump} lines LIMIT_COUNT 2)
  list(GET lines 1 layer)
  string(REGEX MATCH "^  [A-Za-z]+" layer "${layer}")
  string(STRIP "${layer}" layer)
  list(APPEND screens ${layer})
endforeach()
list(REMOVE_DUPLICATES screens)
string(REPLACE ";" " " screens "${screens}")
message(STATUS "seed ${SEED} from ${SCREEN} reached: ${screens}")
