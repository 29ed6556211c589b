# Linux on s390x, a big-endian machine, with Debian's g++-s390x-linux-gnu;
# tests run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake)
