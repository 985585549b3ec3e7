# Fails when make-sample-competition takes an unknown option for its output file, or does
# not take a file name starting with "-" after "--".
# Called with -DGENERATOR=<make-sample-competition> -DFOLDER=<scratch folder>.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

execute_process(COMMAND "${GENERATOR}" --bogus WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR EXISTS "${FOLDER}/--bogus" OR NOT err MATCHES "unknown option '--bogus'\nUsage:")
  message(FATAL_ERROR "an unknown option must be refused with status 2 (got ${status}: ${err})")
endif()

execute_process(COMMAND "${GENERATOR}" --help WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Usage: make-sample-competition" OR EXISTS "${FOLDER}/--help")
  message(FATAL_ERROR "--help must print the usage and write nothing (got ${status}: ${out})")
endif()

execute_process(COMMAND "${GENERATOR}" -- -dash.FCR WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${FOLDER}/-dash.FCR")
  message(FATAL_ERROR "a file name after -- must be written (got ${status})")
endif()
file(REMOVE_RECURSE "${FOLDER}")
