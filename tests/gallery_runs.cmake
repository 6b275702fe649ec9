# scripts/gallery.sh on the built game, as anyone would run it to look at the whole interface: it
# writes a picture of every window it lists, and each picture shows its window. The screens the
# entries start from (the title screen and the plain parks) are not blank: more than one colour. Every
# other picture is not blank either, and differs from the screen it starts from, else its window did
# not open.
cmake_policy(SET CMP0007 NEW)
set(out "${OUT}")
file(REMOVE_RECURSE "${out}")
execute_process(COMMAND bash "${SOURCE_DIR}/scripts/gallery.sh" --build "${BUILD_DIR}" --out "${out}"
                RESULT_VARIABLE gallery_exit OUTPUT_VARIABLE gallery_output ERROR_VARIABLE gallery_errors)
if(NOT gallery_exit EQUAL 0)
  message(FATAL_ERROR "the gallery failed (exit ${gallery_exit}): ${gallery_output}${gallery_errors}")
endif()
execute_process(COMMAND bash "${SOURCE_DIR}/scripts/gallery.sh" --list OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "^$")
list(LENGTH entries entry_count)
if(entry_count LESS 20)
  message(FATAL_ERROR "the gallery lists only ${entry_count} windows")
endif()
file(READ "${out}/index.html" index)

# The screens the entries start from, as the entries of those names show them.
set(start_title title-menu)
set(start_park park)
set(start_coaster coaster-park)
set(start_showcase coaster-showcase)
foreach(entry IN LISTS entries)
  separate_arguments(fields UNIX_COMMAND "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 start)
  set(picture "${out}/${name}.png")
  if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "the gallery wrote no picture of ${name}")
  endif()
  string(FIND "${index}" "src=\"${name}.png\"" shown)
  if(shown LESS 0)
    message(FATAL_ERROR "index.html does not show ${name}")
  endif()
  set(baseline "${start_${start}}")
  if(name STREQUAL baseline)
    execute_process(COMMAND identify -format "%k" "${picture}" OUTPUT_VARIABLE colours)
    if(NOT colours GREATER 1)
      message(FATAL_ERROR "the picture of ${name} is blank (${colours} colour)")
    endif()
  else()
    # A screen of one colour packs into a few hundred bytes of PNG; a screen of windows into many
    # thousands.
    file(SIZE "${picture}" bytes)
    if(bytes LESS 2000)
      message(FATAL_ERROR "the picture of ${name} is blank (${bytes} bytes of PNG)")
    endif()
    # compare prints the count of differing pixels on stderr.
    execute_process(COMMAND compare -metric AE "${picture}" "${out}/${baseline}.png" null:
                    ERROR_VARIABLE differing OUTPUT_QUIET)
    string(REGEX MATCH "^[0-9]+" differing "${differing}")
    if(differing STREQUAL "" OR differing LESS 20)
      message(FATAL_ERROR "the picture of ${name} is the screen it starts from: its window did not open")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${out}")
