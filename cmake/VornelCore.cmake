# The core: one static library per layer (vn_base ... vn_dispatch, layers in cmake/Layers.cmake),
# each linking the layer below it and so every layer under it. vn_core links them all, for the Qt
# shell, the tests and the benchmarks. New folders and files are picked up by the globs, so a
# subsystem adds sources without touching the build; a new folder goes into the layer table.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

find_package(Iconv REQUIRED)

# Every quoted include goes to its own layer or one below and no two folders include each
# other. The check runs before the core compiles, so a stray include fails the build.
add_custom_target(vn_layer_check
  COMMAND ${CMAKE_COMMAND} -DSRC_DIR=${CMAKE_SOURCE_DIR}/src
          -DEDGES_FILE=${CMAKE_BINARY_DIR}/feature_includes.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking the includes against the layers of the core"
  VERBATIM)

# The outside libraries that one part alone uses sit behind libraries of their own, linked only
# into the program and into the tests of that part: a binary that does not link them does not
# load them (FFmpeg alone brings a hundred shared libraries to relocate at every start). Each is
# an object library whose file installs itself into the core's entry point (OpenVideoWriter,
# NewXlsxWorkbook, EncodePng) while the statics are built, so linking it is all a binary does.
set(VN_OWN_LIBRARY_SOURCES
  ${CMAKE_SOURCE_DIR}/src/platform/ffmpeg_video_writer.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/xlsx_workbook.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/libpng_image.cpp)

set(VN_CORE_LIBS "")
set(below "")
foreach(layer IN LISTS VN_LAYERS)
  if(layer STREQUAL "shell")
    continue()
  endif()
  set(sources "")
  foreach(folder IN LISTS VN_LAYER_${layer})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources ${VN_OWN_LIBRARY_SOURCES})
  if(NOT sources)
    # A layer with no sources yet still makes its library, so that the chain stays whole.
    set(empty ${CMAKE_BINARY_DIR}/vn_${layer}_empty.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "// The ${layer} layer has no sources yet.\n")
    endif()
    set(sources ${empty})
  endif()
  add_library(vn_${layer} STATIC ${sources})
  target_include_directories(vn_${layer} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(below)
    target_link_libraries(vn_${layer} PUBLIC ${below})
  endif()
  add_dependencies(vn_${layer} vn_layer_check)
  list(APPEND VN_CORE_LIBS vn_${layer})
  set(below vn_${layer})
endforeach()
target_link_libraries(vn_base PUBLIC Iconv::Iconv)
# The video writer is FFmpeg's (vn_video); the workbook files are libxlsxwriter's (vn_workbook)
# and the PNG pictures in them libpng's (vn_png).
find_package(PkgConfig REQUIRED)
pkg_check_modules(VN_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
add_library(vn_video OBJECT ${CMAKE_SOURCE_DIR}/src/platform/ffmpeg_video_writer.cpp)
target_link_libraries(vn_video PUBLIC vn_platform PkgConfig::VN_FFMPEG)
add_library(vn_workbook OBJECT ${CMAKE_SOURCE_DIR}/src/platform/xlsx_workbook.cpp)
target_link_libraries(vn_workbook PUBLIC vn_platform PkgConfig::XLSXWRITER)
add_library(vn_png OBJECT ${CMAKE_SOURCE_DIR}/src/platform/libpng_image.cpp)
target_link_libraries(vn_png PUBLIC vn_platform PkgConfig::LIBPNG)
foreach(lib vn_video vn_workbook vn_png)
  add_dependencies(${lib} vn_layer_check vn_core_no_qt)
endforeach()

add_library(vn_core INTERFACE)
target_link_libraries(vn_core INTERFACE ${below})

# Precompiled headers. Nearly every source from the state layer up includes the main window's
# state, and the standard headers under it are most of what such a source parses: the state
# layer compiles them once and the layers above reuse that (their compile flags are the same).
# The headers are named by include path, not by file path, so the generated header holds no
# path of the clone and a clone in another folder still hits the compiler cache (which needs
# the pch_defines,time_macros sloppiness: see CMAKE_CXX_COMPILER_LAUNCHER).
set(VN_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <memory> <string> <utility>
  <vector>)
set(VN_PCH_STATE ${VN_PCH_STD} [["state/form1.h"]])
target_precompile_headers(vn_state PRIVATE ${VN_PCH_STATE})
foreach(layer model services features dispatch)
  target_precompile_headers(vn_${layer} REUSE_FROM vn_state)
endforeach()

# The core must stay toolkit-free: no Qt header in its sources and no Qt include path or library
# on any of its libraries. The check runs before the core compiles.
set(VN_CORE_INCLUDES_FILE ${CMAKE_BINARY_DIR}/vn_core_includes.txt)
set(content "")
foreach(lib IN LISTS VN_CORE_LIBS ITEMS vn_video vn_workbook vn_png)
  string(APPEND content "$<JOIN:$<TARGET_PROPERTY:${lib},INCLUDE_DIRECTORIES>,\n>\n")
  string(APPEND content "$<JOIN:$<TARGET_PROPERTY:${lib},LINK_LIBRARIES>,\n>\n")
endforeach()
file(GENERATE OUTPUT ${VN_CORE_INCLUDES_FILE} CONTENT "${content}")
add_custom_target(vn_core_no_qt
  COMMAND ${CMAKE_COMMAND} -DSRC_DIR=${CMAKE_SOURCE_DIR}/src -DINCLUDES_FILE=${VN_CORE_INCLUDES_FILE}
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckCoreNoQt.cmake
  COMMENT "Checking that the core does not use Qt"
  VERBATIM)
foreach(lib IN LISTS VN_CORE_LIBS)
  add_dependencies(${lib} vn_core_no_qt)
endforeach()

# No symbol may have two strong definitions across the core's archives: a stand-in body left
# beside the real one would otherwise win or lose silently, by link order.
set(VN_CORE_ARCHIVES "")
foreach(lib IN LISTS VN_CORE_LIBS)
  list(APPEND VN_CORE_ARCHIVES $<TARGET_FILE:${lib}>)
endforeach()
add_custom_target(vn_core_no_duplicate_symbols ALL
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DARCHIVES=${VN_CORE_ARCHIVES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckDuplicateSymbols.cmake
  COMMENT "Checking that no symbol of the core is defined twice"
  VERBATIM)
add_dependencies(vn_core_no_duplicate_symbols ${VN_CORE_LIBS})
