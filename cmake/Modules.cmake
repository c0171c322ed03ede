# Build helpers shared by every module.
#
#   crag_module(NAME DIRS dir... [DEPS target...])  a static library from the .cpp files of DIRS
#   crag_test(NAME [GPU] [DEPS target...])           a GoogleTest executable from the .cpp files beside it;
#                                                    GPU: it opens GL contexts, so sanitizer builds check it
#                                                    without leak detection (the GL driver keeps allocations)
#   crag_bench(NAME [DEPS target...])                a Google Benchmark executable from the .cpp files beside it

add_library(crag_options INTERFACE)
target_compile_options(crag_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                       -Wno-missing-field-initializers -ffp-contract=off)
target_compile_definitions(crag_options INTERFACE
  CRAG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" CRAG_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets")
target_include_directories(crag_options INTERFACE ${PROJECT_SOURCE_DIR})
if(CRAG_WERROR)
  target_compile_options(crag_options INTERFACE -Werror)
endif()
if(CRAG_SANITIZE)
  # -O1 in Debug: asserts stay on, while the long scenario runs take minutes, not tens of them. GCC's flow
  # warnings misfire on instrumented standard headers at -O1: printed, not errors (the release build checks them).
  target_compile_options(crag_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined $<$<CONFIG:Debug>:-O1>
                         -Wno-error=maybe-uninitialized -Wno-error=stringop-overflow -Wno-error=stringop-overread
                         -Wno-error=array-bounds -Wno-error=restrict)
  target_link_options(crag_options INTERFACE -fsanitize=address,undefined)
endif()
if(CRAG_LINE_TABLES)
  target_compile_options(crag_options INTERFACE -g1)
endif()
if(CRAG_DEBUG_PANEL)
  target_compile_definitions(crag_options INTERFACE CRAG_DEBUG_PANEL=1)
endif()

function(crag_add_subdirectories)
  foreach(top IN LISTS ARGN)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
      add_subdirectory(${top})
      continue()
    endif()
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(file IN LISTS lists)
      get_filename_component(dir ${file} DIRECTORY)
      add_subdirectory(${dir})
    endforeach()
  endforeach()
endfunction()

function(crag_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;SYSTEM_DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC crag_options ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
endfunction()

function(crag_test name)
  cmake_parse_arguments(ARG "GPU" "" "DEPS" ${ARGN})
  set(extra_sources "")
  if(ARG_GPU)
    set(extra_sources ${PROJECT_SOURCE_DIR}/tests/testkit/GpuLeakOptions.cpp)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${extra_sources})
  target_link_libraries(${name} PRIVATE crag_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

function(crag_bench name)
  if(NOT CRAG_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE crag_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
