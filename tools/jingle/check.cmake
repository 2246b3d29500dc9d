# Runs the generator twice and compares both runs with each other and with the
# committed assets. Inputs: JINGLE (program), WORK (scratch folder), ASSETS.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/second)
foreach(run first second)
  execute_process(COMMAND ${JINGLE} ${WORK}/${run} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the generator failed on its ${run} run")
  endif()
endforeach()
foreach(wave TVDEMO.WAV ding.wav)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${wave} ${WORK}/second/${wave}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${wave} differs between two runs")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${wave} ${ASSETS}/${wave}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "assets/${wave} is not what the generator writes now; run the update_jingle target")
  endif()
endforeach()
