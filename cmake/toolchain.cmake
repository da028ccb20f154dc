option(CALVORINTH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(CALVORINTH_FUZZ "Build the fuzzers of tools/fuzz; needs Clang" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(CALVORINTH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(CALVORINTH_FUZZ)
    # Clang 14 cannot check function types in a coroutine.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function -Wno-error)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # These misfire inside the standard library once it is inlined.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Lets checkouts in different folders share a cache, precompiled header included. Depend mode
    # keeps a header that changed only in a comment from bringing back a stale precompiled one.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Relative relocations packed into a bitmap: a program starts by touching a few kilobytes of them
# instead of most of a megabyte, which then stays counted as its own.
include(CheckLinkerFlag)
check_linker_flag(CXX -Wl,-z,pack-relative-relocs PACKS_RELOCATIONS)
if(PACKS_RELOCATIONS)
    add_link_options(-Wl,-z,pack-relative-relocs)
endif()
