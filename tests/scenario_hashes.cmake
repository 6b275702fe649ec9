# Pins the state of each stand-in scenario after 10,000 frames (the scenarios hold a saved view
# centred on their entrance). A change that is meant to change how
# the parks play updates these hashes and says so; a refactor must leave them as they are.
set(expected_hashes
    "SC0.SC4=0f235f3aa80ec467"
    "SC1.SC4=7333c9431c05dab9"
    "SC2.SC4=e9f4360f29f72bd7"
    "SC3.SC4=55c7e669af879616"
    "SC6.SC4=78d6512bcefca9a9"
    "SC14.SC4=f96ccaa9d0129a0a")
foreach(entry ${expected_hashes})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 scenario)
  list(GET pair 1 expected)
  execute_process(COMMAND ${GYROVALE} --headless --scenario ${SCENARIOS}/${scenario} --frames 10000 --state-hash
                  RESULT_VARIABLE exit_code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "${scenario}: exit ${exit_code}: ${errors}")
  endif()
  string(STRIP "${output}" output)
  string(REGEX MATCH "[^\n]*$" hash "${output}")
  if(NOT hash STREQUAL expected)
    message(FATAL_ERROR "${scenario}: state hash after 10,000 frames is ${hash}, expected ${expected}")
  endif()
endforeach()
