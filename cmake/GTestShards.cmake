# GoogleTest binaries run as one process per shard, each test still its own CTest test.
#
# At the start of ctest each binary's tests are listed, as gtest_discover_tests does, into one
# CTest test per GoogleTest test (same names, same properties) and `shards` shard tests
# "<binary>:shard_<k>/<n>". The shards are the fixture's set-up: each runs its contiguous part of
# the tests in one process (tests/support/gtest_shard.py) and keeps every test's result; the
# per-test entries, which require the fixture, then report those results
# (tests/support/gtest_result.sh), so CTest's lines, failures and closing count still name every
# test. A process start (and the first touch of the program's memory) is paid once per shard
# instead of once per test. `ctest -R` of one test runs its binary's shards with it.
# The system's Python (the driver uses its standard library only): another python3 on the PATH
# may be a wrapper that costs a start of its own.
find_program(VN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# vn_add_sharded_gtests(TARGET target TESTS_PER_SHARD n WORKING_DIRECTORY dir
#                       [PROPERTIES prop value ...])
function(vn_add_sharded_gtests)
  cmake_parse_arguments(arg "" "TARGET;TESTS_PER_SHARD;WORKING_DIRECTORY" "PROPERTIES" ${ARGN})
  set(target ${arg_TARGET})
  set(results ${CMAKE_CURRENT_BINARY_DIR}/results/${target})
  set(reader ${CMAKE_SOURCE_DIR}/tests/support/gtest_result.sh)
  set(driver ${CMAKE_SOURCE_DIR}/tests/support/gtest_shard.py)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(tests_file ${base}_tests.cmake)
  set(include_file ${base}_include.cmake)
  # Properties of the shards: the per-test ones but the timeout, which covers a whole shard.
  set(shard_props "")
  set(props ${arg_PROPERTIES})
  list(LENGTH props n)
  set(i 0)
  while(i LESS n)
    list(GET props ${i} key)
    math(EXPR j "${i} + 1")
    list(GET props ${j} value)
    if(NOT key STREQUAL "TIMEOUT")
      list(APPEND shard_props ${key} "${value}")
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${tests_file}\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${tests_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include(\"${CMAKE_ROOT}/Modules/GoogleTestAddTests.cmake\")\n"
    "    gtest_discover_tests_impl(\n"
    "      TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==]\n"
    "      TEST_EXECUTOR [==[/bin/sh;${reader};${results}]==]\n"
    "      TEST_WORKING_DIR [==[${arg_WORKING_DIRECTORY}]==]\n"
    "      TEST_PROPERTIES [==[${arg_PROPERTIES};FIXTURES_REQUIRED;${target}]==]\n"
    "      TEST_LIST [==[${target}_TESTS]==]\n"
    "      CTEST_FILE [==[${tests_file}]==]\n"
    "      TEST_DISCOVERY_TIMEOUT 60)\n"
    "  endif()\n"
    "  include(\"${tests_file}\")\n"
    "  list(LENGTH ${target}_TESTS count)\n"
    "  math(EXPR shards \"(\${count} + ${arg_TESTS_PER_SHARD} - 1) / ${arg_TESTS_PER_SHARD}\")\n"
    "  if(shards LESS 1)\n"
    "    set(shards 1)\n"
    "  endif()\n"
    "  foreach(k RANGE 1 \${shards})\n"
    "    add_test(\"${target}:shard_\${k}/\${shards}\" [==[${VN_PYTHON3}]==]\n"
    "      [==[${driver}]==] --exe [==[$<TARGET_FILE:${target}>]==] --shard \${k}\n"
    "      --shards \${shards} --results [==[${results}]==])\n"
    "    set_tests_properties(\"${target}:shard_\${k}/\${shards}\" PROPERTIES\n"
    "      FIXTURES_SETUP ${target} TIMEOUT 3600\n"
    "      WORKING_DIRECTORY [==[${arg_WORKING_DIRECTORY}]==] ${shard_props})\n"
    "  endforeach()\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT ${include_file} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
