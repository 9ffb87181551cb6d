# Test files are compiled several to a translation unit, so each keeps what it defines in a
# namespace named after the file (shared fixtures, the other .cpp files, define what their
# headers declare). Fails naming every *_test.cpp under TESTS_DIR that does not open
# `namespace vn::test::<stem> {` or `namespace vn::<stem> {` (empty files pass).
file(GLOB_RECURSE files ${TESTS_DIR}/*_test.cpp)
set(missing "")
foreach(f IN LISTS files)
  if(f MATCHES "/(fixtures|support)/")
    continue()
  endif()
  get_filename_component(stem ${f} NAME_WE)
  file(READ ${f} text)
  string(STRIP "${text}" stripped)
  if(stripped STREQUAL "")
    continue()
  endif()
  if(NOT text MATCHES "\nnamespace vn(::[a-z0-9_]+)?::${stem} {\n")
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "Test files without a namespace of their own (namespace vn::test::<file stem> {):\n  ${shown}")
endif()
