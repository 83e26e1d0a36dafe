# Fails naming every source file that clang-format would change.
file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
     ${ROOT}/assets/*.cpp ${ROOT}/assets/*.h ${ROOT}/bench/*.cpp ${ROOT}/tools/*.cpp
     ${ROOT}/packaging/*.cpp)
set(unformatted "")
foreach(f ${sources})
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${f} RESULT_VARIABLE rc
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    list(APPEND unformatted ${f})
  endif()
endforeach()
if(unformatted)
  message(FATAL_ERROR "not formatted with clang-format: ${unformatted}")
endif()
