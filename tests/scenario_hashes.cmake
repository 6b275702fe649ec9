# Pins the state of each stand-in scenario after 10,000 frames (the scenarios hold a saved view
# centred on their entrance). A change that is meant to change how
# the parks play updates these hashes and says so; a refactor must leave them as they are.
set(expected_hashes
    "SC0.SC4=1b3671528754d2d3"
    "SC1.SC4=ff162d7a1a61c9e7"
    "SC2.SC4=5364fb6b1deb5fa2"
    "SC3.SC4=85b1278e3aa96036"
    "SC6.SC4=4810d8dc66154ea1"
    "SC10.SC4=6e2f3f459cf46894"
    "SC14.SC4=b7f6a772ad583608")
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
