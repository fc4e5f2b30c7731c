# Run after a test executable is built (cmake/test_shards.cmake): counts its
# tests and writes the CTest file that runs it in shards.
# In: EXE, OUT, NAME, WORKDIR, PER_SHARD, LABELS, ENVIRONMENT (lists).
execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${err}")
endif()
# A test is a line indented by two spaces (a suite's line is not indented).
string(REGEX MATCHALL "\n  [^ \n][^\n]*" tests "\n${listing}")
list(LENGTH tests count)
if(count EQUAL 0)
  file(WRITE "${OUT}" "")
  return()
endif()
math(EXPR shards "(${count} + ${PER_SHARD} - 1) / ${PER_SHARD}")
# A shard runs for seconds where most single tests take milliseconds: CTest
# starts the shards first (COST), so that short tests fill the end of a
# parallel run instead of a long shard.
set(script "")
math(EXPR last "${shards} - 1")
foreach(k RANGE ${last})
  math(EXPR number "${k} + 1")
  set(test "${NAME}.${number}/${shards}")
  set(env ${ENVIRONMENT} "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${k}")
  string(APPEND script "add_test([==[${test}]==] [==[${EXE}]==])\n")
  string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
    "LABELS [==[${LABELS}]==] COST 1000 ENVIRONMENT [==[${env}]==])\n")
endforeach()
file(WRITE "${OUT}" "${script}")
