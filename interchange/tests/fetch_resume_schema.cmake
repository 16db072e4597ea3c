# Fetches the published JSON Resume schema (@jsonresume/schema) from the npm
# registry into DESTINATION, once: a schema already there is kept. When npm
# is missing or the registry cannot be reached nothing is fetched, and the
# test that needs the schema is skipped with a message.
set(schema_version 1.3.1)
if(EXISTS "${DESTINATION}/package/schema.json")
  return()
endif()
find_program(npm NAMES npm)
if(NOT npm)
  message(STATUS "npm is not installed: the JSON Resume schema is not fetched")
  return()
endif()
file(MAKE_DIRECTORY "${DESTINATION}")
execute_process(
  COMMAND "${npm}" pack "@jsonresume/schema@${schema_version}" --silent
  WORKING_DIRECTORY "${DESTINATION}"
  RESULT_VARIABLE packed
  OUTPUT_VARIABLE tarball
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET
  TIMEOUT 60)
if(NOT packed EQUAL 0 OR NOT EXISTS "${DESTINATION}/${tarball}")
  message(STATUS "the npm registry could not be reached: the JSON Resume schema is not fetched")
  return()
endif()
file(ARCHIVE_EXTRACT INPUT "${DESTINATION}/${tarball}" DESTINATION "${DESTINATION}")
