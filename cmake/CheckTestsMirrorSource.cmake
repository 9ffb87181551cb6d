# The tests are laid out as the code they test: every folder under TESTS_DIR that holds a test
# file (*_test.cpp) tests the folder of the same path under SRC_DIR, a trailing qt/ naming the
# Qt-platform tests of that folder. The harness (support/) and the checks' own small trees
# (fixtures/) are no source folder. Fails naming each test folder without its source folder.
file(GLOB_RECURSE files ${TESTS_DIR}/*_test.cpp)
set(orphans "")
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel ${TESTS_DIR} ${f})
  if(rel MATCHES "^(fixtures|support)/")
    continue()
  endif()
  get_filename_component(dir ${rel} DIRECTORY)
  string(REGEX REPLACE "(^|/)qt$" "" source_dir "${dir}")
  if(source_dir STREQUAL "" OR NOT IS_DIRECTORY ${SRC_DIR}/${source_dir})
    list(APPEND orphans "tests/${dir}")
  endif()
endforeach()
if(orphans)
  list(REMOVE_DUPLICATES orphans)
  list(JOIN orphans "\n  " shown)
  message(FATAL_ERROR "Test folders with no source folder of the same path under src/:\n  ${shown}")
endif()
