# Run by cpack (CPACK_PROJECT_CONFIG_FILE, see packaging_debian_cross.cmake):
# sets CPACK_DEBIAN_PACKAGE_DEPENDS of a cross-built package from what
# dpkg-shlibdeps says of TARNWICK_CROSS_PROGRAMS, which use the libraries in
# TARNWICK_CROSS_LIBRARIES, with the names of Debian's cross packages turned
# into the target's own (libc6:arm64 and libgcc-s1-arm64-cross become libc6
# and libgcc-s1).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(dpkg_shlibdeps dpkg-shlibdeps)
if(NOT dpkg_shlibdeps)
  message(FATAL_ERROR "dpkg-shlibdeps is missing: apt-get install dpkg-dev")
endif()

# dpkg-shlibdeps wants to run in a source package: give it the least of one.
set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/cross-shlibdeps)
file(WRITE ${work}/debian/control
  "Source: tarnwick\n\nPackage: tarnwick\nArchitecture: ${TARNWICK_CROSS_ARCHITECTURE}\n")
execute_process(
  COMMAND ${dpkg_shlibdeps} -O -l${TARNWICK_CROSS_LIBRARIES} ${TARNWICK_CROSS_PROGRAMS}
  WORKING_DIRECTORY ${work}
  OUTPUT_VARIABLE shlibdeps ERROR_VARIABLE shlibdeps_errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT shlibdeps MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed:\n${shlibdeps_errors}")
endif()
set(depends "${CMAKE_MATCH_1}")
string(REPLACE ":${TARNWICK_CROSS_ARCHITECTURE}" "" depends "${depends}")
string(REPLACE "-${TARNWICK_CROSS_ARCHITECTURE}-cross" "" depends "${depends}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
