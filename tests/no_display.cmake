# Without a display the game says so and ends, rather than running in an invisible window.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          TORNELSLOTS_CONFIG_DIR=${CONFIG_DIR} ${PROGRAM}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 30)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit code ${rc}, expected 1; said: ${err}")
endif()
if(NOT err MATCHES "display|video system")
  message(FATAL_ERROR "no word about the missing display: ${err}")
endif()
