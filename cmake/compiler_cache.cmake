# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles through ccache when it is installed (scripts/install-deps.sh brings it): a later build of
# the same sources on the same machine, in any build tree, takes its objects from the cache. A
# launcher given on the command line wins; -DTV_CCACHE=OFF compiles directly.
option(TV_CCACHE "Compile through ccache when it is installed" ON)
if(TV_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TV_CCACHE_PROGRAM ccache)
  if(TV_CCACHE_PROGRAM)
    # Depend mode: a miss costs no extra run of the preprocessor (the compiler's own -MD list is
    # hashed), so a cold build is hardly slower than one without ccache. The sloppiness keeps a
    # compile that includes a precompiled header cacheable. Paths are hashed relative to the sources,
    # so a clone elsewhere on the machine hits the same cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_DEPEND=true CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${TV_CCACHE_PROGRAM})
  endif()
endif()
