# Plays the road to the map and one scenario of an area headless, then checks each dump the
# scenario's expectation file names: the running screen, and lines the dump must have or lack.
# -DPROGRAM=... -DROAD=... -DSCENARIO=<path without extension> -DWORK=...
# Quoted words stay words (the name NEXT is also a variable here).
cmake_policy(SET CMP0054 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/PlayReplay.cmake)
file(READ ${SCENARIO}.replay park)
# The map asks for the area at its picture; the scenario starts with that tap.
play_after_road(park.replay "${park}" "${SCENARIO}: the replay failed")
# The scene's own Next button, bottom right.
set(NEXT "^    PushButton name=\"\" tag=-1 pos=\\(959\\.00,65\\.00\\)")
file(STRINGS ${SCENARIO}.expect expectations)
foreach(expectation ${expectations})
  string(REPLACE " " ";" words "${expectation}")
  list(POP_FRONT words dump screen)
  file(STRINGS ${WORK}/${dump}.txt lines)
  expect_running_screen(${dump} "${lines}" "^  ${screen} " ${screen})
  foreach(check ${words})
    string(REGEX MATCH "^(has|lacks)=(.*)$" parsed "${check}")
    # Kept apart: the matches below overwrite CMAKE_MATCH_<n>.
    set(kind "${CMAKE_MATCH_1}")
    set(pattern "${CMAKE_MATCH_2}")
    if(pattern STREQUAL "NEXT")
      set(pattern "${NEXT}")
    endif()
    set(found FALSE)
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        set(found TRUE)
      endif()
    endforeach()
    if(kind STREQUAL "has" AND NOT found)
      message(FATAL_ERROR "${dump}.txt: no line matches ${pattern}")
    elseif(kind STREQUAL "lacks" AND found)
      message(FATAL_ERROR "${dump}.txt: a line matches ${pattern}")
    endif()
  endforeach()
endforeach()
message(STATUS "${SCENARIO}: every dump as expected")
