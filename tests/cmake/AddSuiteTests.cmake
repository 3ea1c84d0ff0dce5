# Runs after each build of the test binary: lists its tests and writes one CTest entry per
# GoogleTest suite (one process for the whole suite), so the sanitizer binary starts a few hundred
# times instead of once per test; a suite of very many tests gets a few entries (shards). Tests
# whose name holds "Threaded" get an entry each, named Suite.Test, so the ThreadSanitizer run can
# pick them by name; the suite's entry leaves them out.
#
#   cmake -DTEST_EXECUTABLE=... -DCTEST_FILE=... -P AddSuiteTests.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}")
endif()

# Bracket arguments keep any character of a name as it is.
function(quoted out text)
  set(guard "=")
  while(text MATCHES "]${guard}]")
    string(APPEND guard "=")
  endwhile()
  set(${out} "[${guard}[${text}]${guard}]" PARENT_SCOPE)
endfunction()

# Suites of more tests than this run as shards of this many tests.
set(shard_above 100)
set(shard_size 48)

set(script "")
set(suite "")
set(threaded "")
set(others 0)

macro(flush_suite)
  if(NOT suite STREQUAL "")
    if(suite MATCHES "Threaded")
      set(threaded "")  # the suite's own entry is named Threaded and holds them all
      set(filter "${suite}.*")
      set(others 1)
    else()
      set(filter "${suite}.*")
      if(threaded)
        list(JOIN threaded ":" excluded)
        string(APPEND filter "-${excluded}")
      endif()
    endif()
    quoted(arg "--gtest_filter=${filter}")
    if(others GREATER ${shard_above})
      # A suite this long would be the run's tail on its own: GoogleTest's sharding splits it
      # into entries of about shard_size tests, which CTest starts first (COST) and side by side.
      math(EXPR shards "(${others} + ${shard_size} - 1) / ${shard_size}")
      math(EXPR last "${shards} - 1")
      foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        quoted(name "${suite}/shard-${number}-of-${shards}")
        string(APPEND script "add_test(${name} \"${TEST_EXECUTABLE}\" ${arg})\n"
               "set_tests_properties(${name} PROPERTIES ENVIRONMENT "
               "\"GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}\" COST ${shard_size})\n")
      endforeach()
    elseif(others GREATER 0)
      quoted(name "${suite}")
      string(APPEND script "add_test(${name} \"${TEST_EXECUTABLE}\" ${arg})\n")
    endif()
    foreach(test IN LISTS threaded)
      quoted(name "${test}")
      quoted(arg "--gtest_filter=${test}")
      string(APPEND script "add_test(${name} \"${TEST_EXECUTABLE}\" ${arg})\n")
    endforeach()
  endif()
  set(threaded "")
  set(others 0)
endmacro()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^  +(.+)$")
    set(name "${CMAKE_MATCH_1}")
    set(test "${suite}.${name}")
    if(name MATCHES "Threaded" AND NOT suite MATCHES "Threaded")
      list(APPEND threaded "${test}")
    else()
      math(EXPR others "${others} + 1")
    endif()
  elseif(line MATCHES "^([^ ].*)\\.$")
    set(next "${CMAKE_MATCH_1}")  # the flush's own matches would overwrite it
    flush_suite()
    set(suite "${next}")
  endif()
endforeach()
flush_suite()

file(WRITE "${CTEST_FILE}" "${script}")
