# An unknown option must end the program with exit code 2 and one line naming the option.
execute_process(COMMAND ${PROGRAM} --bogus RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "exit code ${rc}, expected 2")
endif()
if(NOT err MATCHES "--bogus")
  message(FATAL_ERROR "error does not name the option: ${err}")
endif()
