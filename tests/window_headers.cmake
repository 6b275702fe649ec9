# The game knows the windows only by class and number. Outside src/ui/, the frame tick, the window
# files (a window split by page included), the map tools and the executable, code includes from ui/ only the headers of invalidation, the window
# system's life, the error window and sound.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tools/*.cpp
     ${SOURCE_DIR}/tools/*.h)
set(public "window_invalidate\\.h|window_system\\.h|error_window\\.h|sound\\.h|sound_tables\\.h|dirty_blocks\\.h|viewport\\.h|map_selection\\.h")
set(offenders "")
foreach(source ${sources})
  get_filename_component(name ${source} NAME)
  if(source MATCHES "/src/ui/" OR source MATCHES "/src/app/" OR name MATCHES "_window\\.cpp$|_window_[a-z_]+\\.(cpp|h)$|_tool\\.(cpp|h)$" OR name STREQUAL "game_tick.cpp")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "#include \"ui/")
  foreach(line ${lines})
    if(NOT line MATCHES "#include \"ui/(${public})\"")
      list(APPEND offenders "${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" offenders "${offenders}")
  message(FATAL_ERROR "window manager headers included outside the windows:\n${offenders}")
endif()
