# Compiler settings for every target, and what keeps the build quick: ccache, mold and one precompiled header.
option(FUNGLINGS_WERROR "Treat warnings as errors" ON)
set(FUNGLINGS_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty")
# Clang with fuzzer-no-link among the sanitizers; tests/fuzz/ then builds its programs for libFuzzer.
option(FUNGLINGS_FUZZ "Build the fuzzing programs" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports false overlaps and overflows inside std::string when it optimises.
    add_compile_options(-Wno-restrict -Wno-stringop-overread)
endif()
add_link_options(-pthread)
if(FUNGLINGS_WERROR)
    add_compile_options(-Werror)
endif()
if(FUNGLINGS_SANITIZERS)
    add_compile_options(-fsanitize=${FUNGLINGS_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # The sanitizers' checks mislead the analysis behind these warnings.
        add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    add_link_options(-fsanitize=${FUNGLINGS_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(FUNGLINGS_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <vector> <fmt/format.h>)

# Sets VARIABLE to the .cpp files below the given folders.
function(funglings_sources VARIABLE)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${VARIABLE} ${found} PARENT_SCOPE)
endfunction()
