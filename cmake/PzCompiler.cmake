# Compiler settings shared by every target: warnings as errors, no contraction of
# floating-point expressions (results must not change with the optimisation level), a
# section for each function, sanitizers and ccache on request.

find_program(PZ_CCACHE ccache)
if(PZ_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${PZ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PZ_CCACHE})
endif()

# Every function in a section of its own, so that a link can lay out the code a request
# runs together (see src/plugin/CMakeLists.txt).
add_library(pz_compile_options INTERFACE)
target_compile_options(pz_compile_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror
  -ffp-contract=off -ffunction-sections)

# GCC 12 reports false out-of-bounds copies inside libstdc++'s inlined string code once
# optimisation inlines it (array-bounds, stringop-overflow, restrict). The sanitized debug
# build still checks every real access.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pz_compile_options INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds -Wno-stringop-overflow -Wno-restrict>)
endif()

if(PZ_SANITIZE)
  set(pz_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${pz_sanitize_flags})
  add_link_options(${pz_sanitize_flags})
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-g1)
endif()

if(PZ_CLANG_TIDY)
  find_program(PZ_CLANG_TIDY_EXE clang-tidy REQUIRED)
  # The compile lines carry GCC-only warning flags that clang does not know.
  set(PZ_CLANG_TIDY_COMMAND ${PZ_CLANG_TIDY_EXE} --quiet --extra-arg=-Wno-unknown-warning-option)
endif()
