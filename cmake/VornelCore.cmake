# vn_core: everything under src/ except the Qt layer and main.cpp. New folders and files are
# picked up by the glob, so a subsystem adds sources without touching the build.
file(GLOB_RECURSE VN_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER VN_CORE_SOURCES EXCLUDE REGEX "/src/platform/qt/")
list(FILTER VN_CORE_SOURCES EXCLUDE REGEX "/src/main\\.cpp$")

find_package(Iconv REQUIRED)

add_library(vn_core STATIC ${VN_CORE_SOURCES})
target_include_directories(vn_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vn_core PUBLIC Iconv::Iconv)

# The core must stay toolkit-free: no Qt header in its sources and no Qt include path on the
# target. The check runs before the core compiles, so a stray include fails the build.
set(VN_CORE_INCLUDES_FILE ${CMAKE_BINARY_DIR}/vn_core_includes.txt)
file(GENERATE OUTPUT ${VN_CORE_INCLUDES_FILE}
  CONTENT "$<JOIN:$<TARGET_PROPERTY:vn_core,INCLUDE_DIRECTORIES>,\n>\n$<JOIN:$<TARGET_PROPERTY:vn_core,LINK_LIBRARIES>,\n>\n")
add_custom_target(vn_core_no_qt
  COMMAND ${CMAKE_COMMAND} -DSRC_DIR=${CMAKE_SOURCE_DIR}/src -DINCLUDES_FILE=${VN_CORE_INCLUDES_FILE}
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckCoreNoQt.cmake
  COMMENT "Checking that the core does not use Qt"
  VERBATIM)
add_dependencies(vn_core vn_core_no_qt)

# No symbol may have two strong definitions across the core's archives (a stand-in body left
# beside the real one would otherwise win or lose silently, by link order).
set(VN_CORE_ARCHIVES $<TARGET_FILE:vn_core>)
add_custom_target(vn_core_no_duplicate_symbols ALL
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DARCHIVES=${VN_CORE_ARCHIVES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckDuplicateSymbols.cmake
  COMMENT "Checking that no symbol of the core is defined twice"
  VERBATIM)
add_dependencies(vn_core_no_duplicate_symbols vn_core)
