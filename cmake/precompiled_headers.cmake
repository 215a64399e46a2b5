# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers for the heaviest headers we include: GoogleTest and GoogleMock in every test
# program, Qt's widgets in the Qt view and its tests. Each target compiles its own once (they differ
# in definitions and flags); -DTV_PCH=OFF compiles every file from the headers alone.
option(TV_PCH "Precompile the GoogleTest and Qt headers" ON)

# GCC 12 loses the mark of a system header on what comes from a precompiled header, and then warns
# of bounds and overlaps inside the standard library's inlined strings (known false positives it keeps
# quiet about in system headers). Only these targets lose those four warnings.
function(tv_pch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
endfunction()

# A test program's sources; GMOCK for one that links GoogleMock.
function(tv_precompile_test_headers target)
  if(TV_PCH)
    set(headers <gtest/gtest.h> <filesystem> <string> <vector>)
    if("GMOCK" IN_LIST ARGN)
      list(APPEND headers <gmock/gmock.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    tv_pch_warnings(${target})
  endif()
endfunction()

# A target that uses Qt's widgets.
function(tv_precompile_qt_headers target)
  if(TV_PCH)
    target_precompile_headers(${target} PRIVATE <QtWidgets> <string> <vector>)
    tv_pch_warnings(${target})
  endif()
endfunction()
