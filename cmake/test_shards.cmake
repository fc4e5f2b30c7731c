# zanto_add_test_shards(<target> PREFIX <p> WORKING_DIRECTORY <dir>
#                       TESTS_PER_SHARD <n> [LABELS <l>...] [ENVIRONMENT <e>...])
# Registers the tests of a GoogleTest executable with CTest in shards
# instead of one process per test: after each build the executable lists
# its tests, and CTest runs it ceil(tests / n) times, each run with its share
# of the tests (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX: every test runs in
# exactly one shard). A shard is named <p><target>.<k>/<shards>. For test
# executables whose start dominates a short test (the sanitizer runtime
# takes tens of milliseconds), so that the suite does not spend its time
# starting processes.
function(zanto_add_test_shards target)
  cmake_parse_arguments(arg "" "PREFIX;WORKING_DIRECTORY;TESTS_PER_SHARD" "LABELS;ENVIRONMENT" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_shards.cmake")
  set(list_env ${arg_ENVIRONMENT})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env ${list_env}
      ${CMAKE_COMMAND} -D "EXE=$<TARGET_FILE:${target}>" -D "OUT=${out}"
      -D "NAME=${arg_PREFIX}$<TARGET_FILE_BASE_NAME:${target}>"
      -D "WORKDIR=${arg_WORKING_DIRECTORY}" -D "PER_SHARD=${arg_TESTS_PER_SHARD}"
      -D "LABELS=${arg_LABELS}" -D "ENVIRONMENT=${arg_ENVIRONMENT}"
      -P ${CMAKE_SOURCE_DIR}/cmake/list_test_shards.cmake
    BYPRODUCTS ${out}
    VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_shards_include.cmake")
  file(WRITE ${include} "if(EXISTS \"${out}\")\n  include(\"${out}\")\nelse()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
