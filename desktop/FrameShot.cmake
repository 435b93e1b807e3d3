# Runs the program offscreen for a number of frames twice, each run with fresh saved data, and
# fails unless both write a PNG screenshot of WIDTH x HEIGHT with the same bytes.
# -DPROGRAM=... -DWORK=... -DWIDTH=... -DHEIGHT=... [-DSIZE=WxH]
file(REMOVE_RECURSE ${WORK})
if(SIZE)
  set(size --size ${SIZE})
endif()
foreach(run first second)
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(
    COMMAND ${PROGRAM} --offscreen --frames 30 ${size} --data-dir ${WORK}/${run} --screenshot ${WORK}/${run}.png
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed: ${result}")
  endif()
endforeach()
# A PNG starts with its 8-byte signature and the IHDR chunk: length, type, then width and height.
file(READ ${WORK}/first.png header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452")
  message(FATAL_ERROR "${WORK}/first.png is not a PNG")
endif()
string(SUBSTRING "${header}" 32 8 width)
string(SUBSTRING "${header}" 40 8 height)
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "the screenshot is ${width}x${height}, not ${WIDTH}x${HEIGHT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.png ${WORK}/second.png RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the two runs gave different screenshots")
endif()
message(STATUS "${width}x${height}, the same in both runs")
