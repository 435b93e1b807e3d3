# Plays a replay on a copy of the asset tree in which one file, ASSET, is missing (HOW=remove) or
# damaged: not a picture (garble), empty, cut to half its length (truncate), overwritten in its
# middle by bytes of another file (scramble) or replaced by a file of another kind (other). Fails
# unless the program exits non-zero naming that file: before the game starts when the file is
# missing, at the end of the replay when it cannot load; never with a crash.
# -DPROGRAM=... -DREPLAY=... -DASSETS=... -DASSET=... -DHOW=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
set(target ${WORK}/assets/${ASSET})
# Another kind's bytes: a sound in place of a picture or a list, a picture in place of a sound.
set(stranger ${ASSETS}/sound/startbg.mp3)
if(ASSET MATCHES "\\.mp3$")
  set(stranger ${ASSETS}/ui/logo_party.png)
endif()
file(SIZE ${target} size)
math(EXPR half "${size} / 2")
set(expected "princess-outing: asset failed to load: ${ASSET}")
if(HOW STREQUAL "remove")
  file(REMOVE ${target})
  set(expected "princess-outing: missing asset ${target}")
elseif(HOW STREQUAL "garble")
  file(WRITE ${target} "not a picture")
elseif(HOW STREQUAL "empty")
  file(WRITE ${target} "")
elseif(HOW STREQUAL "truncate")
  execute_process(COMMAND head -c ${half} ${ASSETS}/${ASSET} OUTPUT_FILE ${target})
elseif(HOW STREQUAL "scramble")
  execute_process(COMMAND dd if=${stranger} of=${target} bs=1 skip=64 seek=${half} count=256 conv=notrunc
    ERROR_QUIET)
elseif(HOW STREQUAL "other")
  file(COPY_FILE ${stranger} ${target})
endif()
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${PROGRAM} --headless --assets ${WORK}/assets --data-dir ${WORK}/data --replay ${REPLAY}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "${REPLAY} passed although ${ASSET} was not there to load (${HOW})")
endif()
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the program ended abnormally (${result}) on ${ASSET} (${HOW}):\n${errors}")
endif()
string(FIND "${errors}" "${expected}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the program failed (${result}) without the line \"${expected}\":\n${errors}")
endif()
message(STATUS "${expected}")
