# Install rules and the packages: the Debian package (cpack -G DEB) on Linux,
# for the architecture the build is for, and a zip on Windows.
include(GNUInstallDirs)

# Packaging takes the programs as built; it must not start a build of every
# test and tool first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarnwick developers <tarnwick@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "echomail flow report for FidoNet hubs")
set(CPACK_PACKAGE_DESCRIPTION
  "Tarnwick reads the binary statistics files that a FidoNet echomail hub's\n"
  "processor writes, merges their counts and prints the EchoMail Flow Report:\n"
  "for every echomail area its inbound and outbound traffic, for every\n"
  "downstream node its share of that traffic and of the hub's cost, and a\n"
  "table that sums each node's cost shares. tarnwick-dump lists statistics\n"
  "files record by record.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_windows.cmake)
else()
  install(TARGETS tarnwick tarnwick-dump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES docs/tarnwick.1 docs/tarnwick-dump.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md docs/stat-file-format.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
    PATTERN "make_week.cpp" EXCLUDE)

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/packaging_debian_cross.cmake)
  endif()
endif()
include(CPack)
