# The build description the opening screen shows ("v0.1.0 #1 - Local"). It is written into the
# build tree, never into the source's assets folder: a build must not change the checkout, and two
# build folders (debug, release) must not fight over one file. The game reads it through
# FLYWAYS_BUILD_INFO_FILE (Game::Config::BuildInfoFile), which offers it as the text resource
# "BuildInfo". A CI build stamps its own number and environment:
#   cmake -DFLYWAYS_BUILD_NUMBER=412 -DFLYWAYS_BUILD_ENVIRONMENT=Production ...
set(FLYWAYS_BUILD_NUMBER 1 CACHE STRING "Build number written into BuildInfo.json")
set(FLYWAYS_BUILD_ENVIRONMENT Local CACHE STRING "Build environment written into BuildInfo.json")
set_property(CACHE FLYWAYS_BUILD_ENVIRONMENT PROPERTY STRINGS Local Development Production)

set(flyways_environments Local Development Production)
if(NOT FLYWAYS_BUILD_ENVIRONMENT IN_LIST flyways_environments)
  message(FATAL_ERROR "FLYWAYS_BUILD_ENVIRONMENT is \"${FLYWAYS_BUILD_ENVIRONMENT}\"; use Local, Development or Production")
endif()
# A 32-bit build number: at most 2147483647.
if(NOT FLYWAYS_BUILD_NUMBER MATCHES "^[0-9]+$" OR FLYWAYS_BUILD_NUMBER MATCHES "^0[0-9]"
   OR FLYWAYS_BUILD_NUMBER GREATER 2147483647)
  message(FATAL_ERROR "FLYWAYS_BUILD_NUMBER is \"${FLYWAYS_BUILD_NUMBER}\"; use a whole number from 0 to 2147483647")
endif()

set(FLYWAYS_BUILD_INFO_FILE "${CMAKE_BINARY_DIR}/assets/BuildInfo.json")
# Rewritten only when its content changes, so an unchanged stamp rebuilds nothing.
file(CONFIGURE OUTPUT "${FLYWAYS_BUILD_INFO_FILE}" @ONLY CONTENT
  [[{"version":"@PROJECT_VERSION@","build_number":@FLYWAYS_BUILD_NUMBER@,"build_environment":"@FLYWAYS_BUILD_ENVIRONMENT@"}
]])
