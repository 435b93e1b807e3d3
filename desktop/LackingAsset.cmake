# Plays a replay on a copy of the asset tree whose picture PICTURE is missing (HOW=remove) or is
# not a picture (HOW=garble), and fails unless the program exits non-zero naming that picture:
# before the game starts when the file is missing, at the end of the replay when it cannot load.
# -DPROGRAM=... -DREPLAY=... -DASSETS=... -DPICTURE=... -DHOW=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
if(HOW STREQUAL "remove")
  file(REMOVE ${WORK}/assets/${PICTURE})
  set(expected "princess-outing: missing asset ${WORK}/assets/${PICTURE}")
else()
  file(WRITE ${WORK}/assets/${PICTURE} "not a picture")
  set(expected "princess-outing: asset failed to load: ${PICTURE}")
endif()
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${PROGRAM} --headless --assets ${WORK}/assets --data-dir ${WORK}/data --replay ${REPLAY}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "${REPLAY} passed although ${PICTURE} was not there to load")
endif()
string(FIND "${errors}" "${expected}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the program failed (${result}) without the line \"${expected}\":\n${errors}")
endif()
message(STATUS "${expected}")
