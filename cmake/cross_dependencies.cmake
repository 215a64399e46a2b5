# SPDX-License-Identifier: GPL-3.0-or-later
# What a cross build cannot take from the host as it is, made ready for find_package(): GoogleTest
# compiled for the target from its sources, and CLI11 and nlohmann-json, which are headers alone,
# through a folder of their own (the host's /usr/include must never reach the target's compiler).
# Config files in CMAKE_FIND_PACKAGE_REDIRECTS_DIR are found before anything else.

if(TV_TESTS)
  if(NOT EXISTS ${TV_GTEST_SOURCES}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not in TV_GTEST_SOURCES (${TV_GTEST_SOURCES}); "
                        "install Debian's googletest package.")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # GoogleTest's headers pick Windows threads on MinGW; the library must be built the same way.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  # It names its targets GTest::gtest, GTest::gmock and so on, as the installed package does.
  add_subdirectory(${TV_GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake "")
endif()

set(tv_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${tv_host_headers})
foreach(package_dir CLI nlohmann)
  if(NOT IS_DIRECTORY ${TV_HEADER_ONLY_INCLUDES}/${package_dir})
    message(FATAL_ERROR "${TV_HEADER_ONLY_INCLUDES}/${package_dir} is missing; install Debian's libcli11-dev "
                        "and nlohmann-json3-dev.")
  endif()
  file(CREATE_LINK ${TV_HEADER_ONLY_INCLUDES}/${package_dir} ${tv_host_headers}/${package_dir} SYMBOLIC)
endforeach()
foreach(package CLI11 nlohmann_json)
  string(TOLOWER ${package} file_name)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${file_name}-config.cmake
       "if(NOT TARGET ${package}::${package})
  add_library(${package}::${package} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${package}::${package} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${tv_host_headers})
endif()
")
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${file_name}-config-version.cmake
       "set(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
endforeach()
