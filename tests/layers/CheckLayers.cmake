# Fails when an include under SRC (a src/ folder) runs the wrong way between the layers:
#   platform  must not include framework, game, frontend or app;
#   framework must not include game, frontend or app;
#   game      must not include frontend or app;
#   frontend  must not include framework, game or app;
#   app/headless must not include frontend or app/window;
# and nothing but frontend and app/window includes SDL. Inside the engine, platform/core (the node
# tree) includes only itself and the routine types, and only the tween engine itself reaches
# platform/tween/detail/. Includes that climb out with "../" are refused everywhere.
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "no source folder at '${SRC}'")
endif()

# folder prefix ~ include pattern it must not use ~ why
set(rules
  "platform/~^(framework|game|frontend|app)/~platform must not include the layers above it"
  "framework/~^(game|frontend|app)/~framework must not include game, frontend or app"
  "game/~^(frontend|app)/~game must not include frontend or app"
  "frontend/~^(framework|game|app)/~frontend knows the engine only"
  "app/headless/~^(frontend|app/window)/~the headless program must build without the window"
  "platform/core/~CORE~platform/core must not include the engine's services"
)

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT files)
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${SRC}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")
    if(included MATCHES "(^|/)\\.\\./")
      list(APPEND faults "${file}: includes \"${included}\" (no includes out of a folder with ../)")
    endif()
    if(included MATCHES "^SDL[_.A-Za-z0-9]*\\.h$|^SDL2/" AND NOT file MATCHES "^(frontend|app/window)/")
      list(APPEND faults "${file}: includes <${included}> (only frontend and app/window use SDL)")
    endif()
    if(included MATCHES "^platform/tween/detail/" AND NOT file MATCHES "^platform/tween/")
      list(APPEND faults "${file}: includes \"${included}\" (the tween engine's internals; use platform/tween/TweenEngine.h)")
    endif()
    foreach(rule IN LISTS rules)
      string(REPLACE "~" ";" parts "${rule}")
      list(GET parts 0 folder)
      list(GET parts 1 pattern)
      list(GET parts 2 why)
      string(FIND "${file}" "${folder}" at)
      if(NOT at EQUAL 0)
        continue()
      endif()
      # CMake's regular expressions have no look-ahead: the core's rule is spelt out here.
      if(pattern STREQUAL "CORE")
        if(included MATCHES "^platform/" AND NOT included MATCHES "^platform/(core|routines)/")
          list(APPEND faults "${file}: includes \"${included}\" (${why})")
        endif()
      elseif(included MATCHES "${pattern}")
        list(APPEND faults "${file}: includes \"${included}\" (${why})")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH files count)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes against the layers:\n  ${text}")
endif()
message(STATUS "${count} files keep to the layers")
