# Compiler settings shared by every target: warnings as errors, no contraction of
# floating-point expressions (results must not change with the optimisation level), a
# section for each function, the C++ library linked in, sanitizers and ccache on request.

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

# GCC 12 reports false out-of-bounds copies and compares inside libstdc++'s inlined string
# and vector code once optimisation inlines it (array-bounds, stringop-overflow,
# stringop-overread, restrict). The sanitized debug build still checks every real access.
set(PZ_OLD_GCC_RELEASE $<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<NOT:$<CONFIG:Debug>>>)
target_compile_options(pz_compile_options INTERFACE
  $<${PZ_OLD_GCC_RELEASE}:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)

if(PZ_SANITIZE)
  set(pz_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${pz_sanitize_flags})
  add_link_options(${pz_sanitize_flags})
endif()

# Outside the sanitized build every program and shared object carries the parts of the C++
# library it uses: a process then loads no libstdc++, whose loading and binding cost the
# command-line host's process about 0.7 ms here. Each keeps its copy to itself (no symbol of
# it exported), so a C++ library loaded later with the shared one, such as the PDF renderer,
# binds to that alone. The unwinder stays shared (libgcc_s): an exception thrown in one module
# and caught in another must be unwound by one copy. The sanitizers' allocator must see every
# module's operator new, so the sanitized build keeps the shared library.
if(NOT PZ_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_link_options(-static-libstdc++ -Wl,--exclude-libs,libstdc++.a)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-g1)
endif()

if(PZ_CLANG_TIDY)
  find_program(PZ_CLANG_TIDY_EXE clang-tidy REQUIRED)
  # The compile lines carry GCC-only warning flags that clang does not know.
  set(PZ_CLANG_TIDY_COMMAND ${PZ_CLANG_TIDY_EXE} --quiet --extra-arg=-Wno-unknown-warning-option)
endif()
