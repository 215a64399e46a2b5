# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows release: `cpack -G ZIP` in the cross build packs the companion's .exe with the README's
# section on the companion, its manual (docs/cli.md, with the journal's description) and the licence,
# and the window's .exe (its icon and pictures inside it) with its Portrait folder beside it, in one
# folder.
install(TARGETS tavrin-velmor-cli RUNTIME DESTINATION .)
if(TARGET tavrin-velmor)
  install(TARGETS tavrin-velmor RUNTIME DESTINATION .)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Portrait DESTINATION .)
endif()

# The section is cut from the README at configure time, so no second copy is kept by hand.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md tv_readme)
set(tv_heading "## The command-line companion\n")
string(FIND "${tv_readme}" "\n${tv_heading}" tv_start)
if(tv_start EQUAL -1)
  message(FATAL_ERROR "README.md has no section \"${tv_heading}\" for the Windows archive.")
endif()
string(LENGTH "\n${tv_heading}" tv_heading_length)
math(EXPR tv_start "${tv_start} + ${tv_heading_length}")
string(SUBSTRING "${tv_readme}" ${tv_start} -1 tv_section)
string(FIND "${tv_section}" "\n## " tv_end)
string(SUBSTRING "${tv_section}" 0 ${tv_end} tv_section)
# In the archive the manual lies beside the README.
string(REPLACE "(docs/cli.md)" "(cli.md)" tv_section "${tv_section}")
set(tv_window_note "\ntavrin-velmor.exe beside it is the editor's window, with the Portrait folder it shows the generals'\nportraits from; start it, or drop a save on it.\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/README.md
     "# tavrin-velmor-cli ${PROJECT_VERSION} for Windows\n${tv_window_note}${tv_section}")
# The manual links the journal's description.
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/cli.md
              ${PROJECT_SOURCE_DIR}/docs/journal.md DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tavrin-velmor-cli)
set(CPACK_PACKAGE_VENDOR "The tavrin velmor developers")
set(CPACK_PACKAGE_FILE_NAME tavrin-velmor-cli-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
