# A Debian package of a cross build (the arm64 one from build/aarch64, say):
# dpkg's name of the target architecture, and the dependencies that
# dpkg-shlibdeps finds in the cross compiler's libraries.
set(debian_architecture_aarch64 arm64)
set(debian_architecture_s390x s390x)
set(debian_architecture_x86_64 amd64)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_architecture_${CMAKE_SYSTEM_PROCESSOR}})
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  message(FATAL_ERROR "No Debian architecture known for ${CMAKE_SYSTEM_PROCESSOR}")
endif()

# Those libraries (under /usr/TRIPLE/lib) belong to packages such as
# libc6-arm64-cross, whose dependency lines name the target's packages with
# the architecture (libc6:arm64) or with the cross package's suffix. The
# package gets the plain names that a native build would give it; cpack works
# them out when it runs, once the programs are built
# (cmake/cross_package_depends.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cross_package_depends.cmake)
file(GENERATE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT
"set(TARNWICK_CROSS_PROGRAMS [[$<TARGET_FILE:tarnwick>]] [[$<TARGET_FILE:tarnwick-dump>]])
set(TARNWICK_CROSS_LIBRARIES [[/usr/${CMAKE_LIBRARY_ARCHITECTURE}/lib]])
set(TARNWICK_CROSS_ARCHITECTURE ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
include([[${CMAKE_CURRENT_LIST_DIR}/cross_package_depends.cmake]])
")
