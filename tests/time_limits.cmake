# Run by ctest as a test of its own: fails when a test of the build has no time limit, since
# ctest's default of 1500 s would let a test left waiting for what never comes stall the run.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1
                WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests")
endif()
string(JSON tests LENGTH "${listing}" tests)
string(REGEX MATCHALL "\"name\" : \"TIMEOUT\"" limits "${listing}")
list(LENGTH limits limited)
if(NOT limited EQUAL tests)
    math(EXPR unlimited "${tests} - ${limited}")
    message(FATAL_ERROR "${unlimited} of the ${tests} tests have no time limit")
endif()
message(STATUS "Each of the ${tests} tests has a time limit")
