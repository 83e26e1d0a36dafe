# The sheet's JSON form holds exactly its keys at every depth (CMake reads an object's members
# sorted, so the order is not checked).
execute_process(COMMAND ${PROGRAM} --par --format json --lines 5 --payout 3 --coins 2
  RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}: ${err}")
endif()

# The member names of the object at the path given, sorted.
function(keys_of out)
  string(JSON n LENGTH "${json}" ${ARGN})
  set(keys "")
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${json}" ${ARGN} ${i})
    list(APPEND keys ${key})
  endforeach()
  list(SORT keys)
  set(${out} "${keys}" PARENT_SCOPE)
endfunction()

function(expect_keys expected)
  keys_of(keys ${ARGN})
  list(SORT expected)
  if(NOT keys STREQUAL expected)
    message(FATAL_ERROR "keys at '${ARGN}': ${keys}\nexpected: ${expected}")
  endif()
endfunction()

function(expect_length expected)
  string(JSON n LENGTH "${json}" ${ARGN})
  if(NOT n EQUAL expected)
    message(FATAL_ERROR "'${ARGN}' holds ${n} entries, expected ${expected}")
  endif()
endfunction()

expect_keys("strips;combinations;paid_spin_return;free_spin_return;multiply_return;return_without_jackpots;hit_frequency;p_free_spins;p_multiply;p_jackpot;acceptance;jackpots;sd_without_jackpots;confidence")

set(symbols "jack;king;cockatoo;funpark;operahouse;queen;hat;koala;penny;bridge;flag;map;bell;logo")
expect_length(5 strips)
foreach(reel RANGE 4)
  expect_keys("base;free" strips ${reel})
  expect_keys("${symbols}" strips ${reel} base)
  expect_keys("${symbols}" strips ${reel} free)
endforeach()

# Ten symbols pay three, four and five of a kind, the cockatoo two as well, and two to five maps.
expect_length(35 combinations)
foreach(row RANGE 34)
  expect_keys("symbol;count;pay;hits;probability;contribution" combinations ${row})
endforeach()

expect_keys("minor;major;grand" jackpots)
foreach(kind minor major grand)
  expect_keys("probability;prize_at_base;contribution_at_bet" jackpots ${kind})
endforeach()

expect_length(4 confidence)
set(spins 1000 10000 100000 1000000)
foreach(i RANGE 3)
  expect_keys("spins;low90;high90;low95;high95" confidence ${i})
  string(JSON n GET "${json}" confidence ${i} spins)
  list(GET spins ${i} want)
  if(NOT n EQUAL want)
    message(FATAL_ERROR "confidence ${i} is for ${n} spins, expected ${want}")
  endif()
endforeach()
