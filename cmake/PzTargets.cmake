# pz_add_library(NAME SOURCES ... DEPS ...)
#   One static library per folder. Include paths are rooted at src/ (and platform/ for
#   the stand-ins). The libraries of the lowest tier depend on each other, which CMake
#   allows among static libraries only, so a folder without sources yet still builds
#   a (empty) static library.
function(pz_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(CONFIGURE OUTPUT ${placeholder} CONTENT "// ${name} has no sources yet\n")
    set(ARG_SOURCES ${placeholder})
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE pz_compile_options ${ARG_SYSTEM_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform)
  if(PZ_CLANG_TIDY)
    set_target_properties(${name} PROPERTIES CXX_CLANG_TIDY "${PZ_CLANG_TIDY_COMMAND}")
  endif()
endfunction()

# pz_add_test_suite(NAME [TIMEOUT s] [SHARDS n] SOURCES ... DEPS ...)
#   One GoogleTest executable per folder, registered as one CTest entry with a timeout
#   and run shuffled. A timeout only stops a test that hangs: it is several times what the
#   test takes sanitized on a quiet machine, since CTest runs the suites side by side and a
#   shared or loaded machine takes three and four times as long; with SHARDS, as n entries that each run their share of the tests, so
#   that CTest runs a long suite in parallel. Tests run in the source tree's tests/ folder
#   so fixtures are at hand.
function(pz_add_test_suite name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()   # a folder whose tests have not arrived yet
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1200)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} pztest GTest::gtest GTest::gtest_main pz_compile_options)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  # The same GCC also takes the value of a std::optional kept in a test's table of cases
  # for one that may be uninitialised; the product's code keeps the warning.
  target_compile_options(${name} PRIVATE $<${PZ_OLD_GCC_RELEASE}:-Wno-maybe-uninitialized>)
  target_precompile_headers(${name} REUSE_FROM pztest_pch)
  set(environment "UBSAN_OPTIONS=print_stacktrace=1;PZ_SOURCE_DIR=${PROJECT_SOURCE_DIR};PZ_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_shuffle --gtest_brief=1
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_shuffle --gtest_brief=1
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests)
    set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# pz_add_helper_executable(NAME SOURCES ... DEPS ...)
#   A helper process's executable, whose main begins with BeginHelper (platform/linux/HelperChild.h).
#   Built without the sanitizers in every build: it replaces the C library's allocation functions
#   to learn of every failed allocation, where a sanitized program's allocator is the sanitizer's.
#   What it links must be compiled without them too.
function(pz_add_helper_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE pz_helper_child ${ARG_DEPS} pz_compile_options)
  target_compile_options(${name} PRIVATE -fno-sanitize=all)
  target_link_options(${name} PRIVATE -fno-sanitize=all)
endfunction()
