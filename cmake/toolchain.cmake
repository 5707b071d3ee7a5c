# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Generated stages depend on exact single-precision results, so floating-point operations are never fused.
add_compile_options(-ffp-contract=off -Wall -Wextra)
# ./test and CI stop on a warning. A player's build does not, since another compiler may warn of more.
option(VANTORIA_WERROR "Treat warnings as errors" OFF)
if(VANTORIA_WERROR)
    add_compile_options(-Werror)
endif()
# Designated initialisers leave fields at their defaults on purpose, and g++ 12 sees overlaps in std::string that are not there.
add_compile_options(-Wno-missing-field-initializers -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL FMT_SHARED)

option(VANTORIA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VANTORIA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-Wno-maybe-uninitialized)  # The instrumentation makes this warning guess wrongly.
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings the precompiled header is cached too, and several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header, of library headers only, serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source under the folders named, the project's include root and the precompiled header.
function(vantoria_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    set(sources)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Takes the sources that match the pattern away from a target again.
function(vantoria_exclude target pattern)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX ${pattern})
    set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()
