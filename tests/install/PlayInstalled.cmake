# Installs the build folder BUILD into WORK/prefix, checks what landed there, moves the prefix to
# WORK/moved and plays SCRIPT with the moved game from WORK/elsewhere, on a fresh data folder. The
# installed configuration is changed first (the airplane's start price), so the state line shows that
# the game read the moved install's assets and not the source tree's; then --assets-dir SOURCE_ASSETS
# must win over the installed ones.
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${out}${err}")
endif()

foreach(file IN ITEMS bin/flyways bin/flyways-save bin/flyways-leaderboard
    share/flyways/Config/config.json share/flyways/maps/Map0.json share/flyways/BuildInfo.json
    share/flyways/fonts/DejaVuSans.ttf share/flyways/fonts/DejaVu-LICENSE.txt
    share/flyways/sprites/icons/LICENSE-tabler-icons.txt)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

set(config "${prefix}/share/flyways/Config/game_incremental_config.json")
file(READ "${config}" text)
string(REPLACE "\"airPlaneStartPrice\": 250," "\"airPlaneStartPrice\": 1234," changed "${text}")
if(changed STREQUAL text)
  message(FATAL_ERROR "no \"airPlaneStartPrice\": 250 in ${config}")
endif()
file(WRITE "${config}" "${changed}")

file(RENAME "${prefix}" "${WORK}/moved")
file(MAKE_DIRECTORY "${WORK}/elsewhere")

# Plays SCRIPT with the moved game from WORK/elsewhere and the extra arguments given; `out` is its
# standard output.
function(play_installed data)
  execute_process(COMMAND "${WORK}/moved/bin/flyways" --headless --data-dir ${data} --seed 1 --script "${SCRIPT}" ${ARGN}
    WORKING_DIRECTORY "${WORK}/elsewhere" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game (${ARGN}) ended with ${code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT out MATCHES "\"scene\":\"Game\"")
    message(FATAL_ERROR "the installed game (${ARGN}) did not reach play:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

play_installed(data)
if(NOT out MATCHES "\"airplane\":{[^}]*\"price\":1234[,}]")
  message(FATAL_ERROR "the installed game did not play with its installed assets:\n${out}")
endif()
if(NOT EXISTS "${WORK}/elsewhere/data/PlayerProgress.dat")
  message(FATAL_ERROR "the installed game saved nothing in the data folder it was given")
endif()

play_installed(data-given-assets --assets-dir "${SOURCE_ASSETS}")
if(NOT out MATCHES "\"airplane\":{[^}]*\"price\":250[,}]")
  message(FATAL_ERROR "--assets-dir ${SOURCE_ASSETS} did not win over the installed assets:\n${out}")
endif()
