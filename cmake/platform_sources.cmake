# Files written for one system are named NAME_SYSTEM.cpp: _linux, _posix or
# _win32, and _portable for the one that serves a system without a file of
# its own. The build compiles, for each NAME, the file of the most particular
# system it builds for (Linux is also POSIX) or else the portable one, and
# never another system's file, so that a new _win32.cpp needs no list.
if(WIN32)
  set(TARNWICK_SYSTEMS win32)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(TARNWICK_SYSTEMS linux posix)
else()
  set(TARNWICK_SYSTEMS posix)
endif()
set(tarnwick_system_suffix_pattern "^(.*)_(linux|posix|win32|portable)\\.cpp$")

# tarnwick_platform_sources(OUT FILE...): the FILEs this system builds.
function(tarnwick_platform_sources out)
  set(chosen)
  set(names)
  foreach(file IN LISTS ARGN)
    if(file MATCHES "${tarnwick_system_suffix_pattern}")
      list(APPEND names ${CMAKE_MATCH_1})
    else()
      list(APPEND chosen ${file})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  foreach(name IN LISTS names)
    set(pick)
    foreach(system IN LISTS TARNWICK_SYSTEMS ITEMS portable)
      if(NOT pick AND "${name}_${system}.cpp" IN_LIST ARGN)
        set(pick ${name}_${system}.cpp)
      endif()
    endforeach()
    list(APPEND chosen ${pick})
  endforeach()
  set(${out} ${chosen} PARENT_SCOPE)
endfunction()
