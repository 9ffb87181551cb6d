# Compiles a source with the project's warning flags and expects the compiler to refuse it for a
# loop that reaches undefined behaviour; without those flags it must compile (the source itself
# is sound C++), so that the refusal comes from the flags and not from a broken fixture.
# Inputs: CXX, SOURCE, FLAGS (a list).
execute_process(COMMAND ${CXX} -std=c++20 -O2 -c ${SOURCE} -o /dev/null
  RESULT_VARIABLE plain_rc ERROR_VARIABLE plain_err)
if(NOT plain_rc EQUAL 0)
  message(FATAL_ERROR "the fixture does not compile without the flags:\n${plain_err}")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -O2 ${FLAGS} -c ${SOURCE} -o /dev/null
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the project's flags let a loop with undefined behaviour through:\n${err}")
endif()
if(NOT err MATCHES "aggressive-loop-optimizations")
  message(FATAL_ERROR "the compiler refused the fixture for another reason:\n${err}")
endif()
