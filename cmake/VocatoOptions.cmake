option(VOCATO_CLANG_TIDY "Check every source with clang-tidy (.clang-tidy) as it is compiled" OFF)
if(VOCATO_CLANG_TIDY)
  find_program(VOCATO_CLANG_TIDY_PROGRAM NAMES clang-tidy REQUIRED)
  # The compile commands may carry GCC's own warning options.
  set(VOCATO_CLANG_TIDY_COMMAND ${VOCATO_CLANG_TIDY_PROGRAM} --quiet
      --extra-arg=-Wno-unknown-warning-option)
  if(VOCATO_WERROR)
    list(APPEND VOCATO_CLANG_TIDY_COMMAND --warnings-as-errors=*)
  endif()
endif()

# Applies the project's warning, sanitizer and clang-tidy settings to one target.
function(vocato_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  # GCC 12 reports false -Wrestrict errors on "literal" + std::string at -O3.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VOCATO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VOCATO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VOCATO_CLANG_TIDY)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${VOCATO_CLANG_TIDY_COMMAND}")
  endif()
  # The code under test needs libFuzzer's coverage too, not only the targets.
  if(VOCATO_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Declares a GoogleTest executable from the given sources, linked to the given
# libraries; PROPERTIES are set on each of its tests.
function(vocato_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vocato_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VOCATO_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VOCATO_DATA_DIR="${VOCATO_DATA_OUTPUT_DIR}")
  if(ARG_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

option(VOCATO_FUZZ "Build the libFuzzer targets (clang++ only) instead of their seed replays" OFF)
option(VOCATO_BUILD_BENCHMARKS "Build the Google Benchmark programs (needs libbenchmark-dev)" OFF)

if(VOCATO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VOCATO_FUZZ needs clang++ and its libFuzzer runtime: use the fuzz preset")
endif()
if(VOCATO_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# Declares the fuzz target NAME: SOURCES hold one LLVMFuzzerTestOneInput,
# CORPUS (relative to the calling folder) its committed seed inputs. With
# VOCATO_FUZZ it is a libFuzzer program; otherwise, when tests are built, the
# same source is linked to a replay main that ctest runs over the seeds, so
# builds without libFuzzer (g++, the sanitizer build) still check the target.
function(vocato_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBRARIES" ${ARGN})
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(VOCATO_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    vocato_target_options(${name})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  elseif(VOCATO_BUILD_TESTS)
    add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tools/fuzz_replay_main.cpp)
    vocato_target_options(${name}_replay)
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBRARIES})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${corpus})
    set_tests_properties(${name}_replay PROPERTIES TIMEOUT 30)
  endif()
endfunction()

# Declares a Google Benchmark program, built only with VOCATO_BUILD_BENCHMARKS.
# ctest never runs it: timings depend on the machine and are not pass or fail.
function(vocato_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT VOCATO_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  vocato_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark_main)
endfunction()

# Makes FOLDER (a path from the source root, such as "entry" or
# "platform/curses") the one folder TARGET's include root shows, under its own
# name: a source that links TARGET includes "FOLDER/name.h" and sees no other
# folder of the tree through it. So a library exposes only its own headers,
# and a folder that includes one it does not link fails to build.
function(vocato_include_root target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Declares the library NAME of the layer in FOLDER: its SOURCES, the LINKS its
# headers need (passed on to its dependants) and the PRIVATE_LINKS its sources
# alone use, with the project's warning, sanitizer and clang-tidy settings.
# TEST_SUPPORT makes it a static library built only for what links it.
function(vocato_add_library name)
  cmake_parse_arguments(ARG "TEST_SUPPORT" "FOLDER" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  if(ARG_TEST_SUPPORT)
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${ARG_SOURCES})
  else()
    add_library(${name} ${ARG_SOURCES})
  endif()
  vocato_include_root(${name} PUBLIC ${ARG_FOLDER})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  vocato_target_options(${name})
endfunction()
