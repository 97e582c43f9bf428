# Every test runs with a HOME, XDG folders and TMPDIR of its own under the
# build tree, made afresh by the first test of each run, so that nothing a
# test does (Qt's file-dialog history, a D-Bus session, a socket, a
# temporary file) reaches the user's own folders. A number names each
# test's folder, keeping socket paths within their length.

set(FIGUREL_TEST_HOMES ${CMAKE_CURRENT_BINARY_DIR}/env)

# The variables of test number INDEX.
function(figurel_test_environment index out)
  set(base ${FIGUREL_TEST_HOMES}/${index})
  set(${out} HOME=${base}/home XDG_CONFIG_HOME=${base}/config XDG_DATA_HOME=${base}/data
    XDG_CACHE_HOME=${base}/cache XDG_STATE_HOME=${base}/state XDG_RUNTIME_DIR=${base}/run
    TMPDIR=${base}/tmp
    # The caller's country would otherwise choose the units body measures
    # are shown in; a test that wants a country sets LC_ALL.
    LC_MEASUREMENT=C
    # Python would otherwise leave its compiled readers in the source tree.
    PYTHONDONTWRITEBYTECODE=1 PARENT_SCOPE)
endfunction()

# Gives each test added so far in the calling directory its environment,
# before the variables the test sets itself, and the setup that makes the
# folders. Called last in each folder's CMakeLists.txt: a test's properties
# can be set only from the directory that added it.
function(figurel_own_environments)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_property(index GLOBAL PROPERTY figurel_test_count)
    math(EXPR next "${index} + 1")
    set_property(GLOBAL PROPERTY figurel_test_count ${next})
    figurel_test_environment(${index} environment)
    get_test_property(${test} ENVIRONMENT own)
    if(own)
      list(APPEND environment ${own})
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" FIXTURES_REQUIRED figurel_homes)
  endforeach()
endfunction()

# The tests that gtest_discover_tests finds in TARGET get one number for all
# of them. gtest_discover_tests loses the list of variables on its way to
# each test, but runs every test, and its listing, through the target's
# emulator: env sets them there.
function(figurel_discovered_test_environment target)
  get_property(index GLOBAL PROPERTY figurel_test_count)
  math(EXPR next "${index} + 1")
  set_property(GLOBAL PROPERTY figurel_test_count ${next})
  figurel_test_environment(${index} environment)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "env;${environment}")
endfunction()

set_property(GLOBAL PROPERTY figurel_test_count 0)
