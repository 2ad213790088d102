# Compiler and linker settings, and the two functions that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CORVANE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")

find_program(CCACHE ccache)
if(CCACHE)
    # These let every checkout share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unknown-pragmas)
# GCC 12 raises these falsely inside std::string and std::optional when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
if(CORVANE_SANITIZERS STREQUAL "thread")
    # Asio uses memory fences, which the sanitizer warns that it cannot see.
    add_compile_options(-Wno-tsan)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold)

# The sources under the given folders, so that adding a file needs no edit here.
function(corvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# corvane_target(NAME LIBRARY|PROGRAM SOURCES ... [LINKS ...] [OPTIMISE level] [PRECOMPILE headers...] [NO_SANITIZERS])
# Libraries are linked whole, because their classes and handlers register themselves.
function(corvane_target name kind)
    cmake_parse_arguments(ARG "NO_SANITIZERS" "OPTIMISE" "SOURCES;LINKS;PRECOMPILE" ${ARGN})
    if(kind STREQUAL "PROGRAM")
        if(NOT ARG_SOURCES)
            return()
        endif()
        add_executable(${name} ${ARG_SOURCES})
        set(target ${name})
    else()
        add_library(${name} INTERFACE)
        if(NOT ARG_SOURCES)
            target_link_libraries(${name} INTERFACE ${ARG_LINKS})
            return()
        endif()
        set(target ${name}_code)
        add_library(${target} STATIC ${ARG_SOURCES})
        target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})

    if(CORVANE_SANITIZERS AND NOT ARG_NO_SANITIZERS)
        target_compile_options(${target} PRIVATE -Og -fsanitize=${CORVANE_SANITIZERS} -fno-sanitize-recover=all
                               -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
        target_link_options(${target} PUBLIC -fsanitize=${CORVANE_SANITIZERS})
    elseif(DEFINED ARG_OPTIMISE)
        target_compile_options(${target} PRIVATE -O${ARG_OPTIMISE})
    else()
        target_compile_options(${target} PRIVATE -O1)
    endif()
    if(ARG_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${ARG_PRECOMPILE})
    endif()
endfunction()
