# Install rules and the packages: the Debian package (cpack -G DEB) on Linux,
# for the architecture the build is for, and a zip on Windows.
include(GNUInstallDirs)

# Packaging takes the programs as built; it must not start a build of every
# test and tool first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The default is a placeholder whose mail host is bogus on purpose, so that
# lintian flags a package nobody has put a name to. Set a real one for a
# package that leaves the building: -DTARNWICK_MAINTAINER="Name <mail>".
set(TARNWICK_MAINTAINER_PLACEHOLDER "Tarnwick developers <tarnwick@localhost>")
set(TARNWICK_MAINTAINER "${TARNWICK_MAINTAINER_PLACEHOLDER}" CACHE STRING
  "Maintainer of the Debian package, as \"Name <mail>\" (the default is a placeholder)")

set(tarnwick_package_dir ${PROJECT_BINARY_DIR}/package)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

# The lines of a text file as a list. List separators and brackets in the
# text are masked, since CMake would split or group at them; unmask each line
# with tarnwick_unmask before it is written.
string(ASCII 1 tarnwick_semicolon)
string(ASCII 2 tarnwick_open_bracket)
string(ASCII 3 tarnwick_close_bracket)
function(tarnwick_read_lines path out_var)
  file(READ ${path} content)
  string(REPLACE ";" "${tarnwick_semicolon}" content "${content}")
  string(REPLACE "[" "${tarnwick_open_bracket}" content "${content}")
  string(REPLACE "]" "${tarnwick_close_bracket}" content "${content}")
  string(REGEX REPLACE "\n$" "" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out_var} "${content}" PARENT_SCOPE)
endfunction()
function(tarnwick_unmask text_var)
  set(text "${${text_var}}")
  string(REPLACE "${tarnwick_semicolon}" ";" text "${text}")
  string(REPLACE "${tarnwick_open_bracket}" "[" text "${text}")
  string(REPLACE "${tarnwick_close_bracket}" "]" text "${text}")
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# Debian's copyright file in the machine-readable format, with the licence
# text of LICENSE: the lines after its copyright line, each indented by one
# blank and an empty line written " .".
function(tarnwick_write_copyright output)
  tarnwick_read_lines(${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
  set(licence_text "")
  set(after_copyright FALSE)
  foreach(line IN LISTS licence_lines)
    if(after_copyright)
      if(line STREQUAL "")
        string(APPEND licence_text " .\n")
      else()
        string(APPEND licence_text " ${line}\n")
      endif()
    elseif(line MATCHES "^Copyright")
      set(after_copyright TRUE)
    endif()
  endforeach()
  # No " ." for the blank line between the copyright line and the licence.
  string(REGEX REPLACE "^ \\.\n" "" licence_text "${licence_text}")
  tarnwick_unmask(licence_text)
  file(WRITE ${output}
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: tarnwick\n"
    "\n"
    "Files: *\n"
    "Copyright: 2026 the Tarnwick developers\n"
    "License: Expat\n"
    "${licence_text}")
  # A build from the SQLite amalgamation (the cross builds) links SQLite into
  # the programs, and so carries it: it is in the public domain.
  if(TARNWICK_SQLITE_AMALGAMATION)
    file(STRINGS ${TARNWICK_SQLITE_AMALGAMATION}/sqlite3.h version_line
      REGEX "^#define SQLITE_VERSION +\"[0-9.]+\"")
    string(REGEX MATCH "[0-9][0-9.]*" sqlite_version "${version_line}")
    file(APPEND ${output}
      "\n"
      "Files: sqlite3.c sqlite3.h\n"
      "Copyright: D. Richard Hipp <drh@hwaci.com>\n"
      "Comment: SQLite ${sqlite_version}, from its amalgamation, is linked into the\n"
      " programs; it keeps the history.\n"
      "License: public-domain\n"
      " The author disclaims copyright to this source code.  In place of\n"
      " a legal notice, here is a blessing:\n"
      " .\n"
      "    May you do good and not evil.\n"
      "    May you find forgiveness for yourself and forgive others.\n"
      "    May you share freely, never taking more than you give.\n")
  endif()
endfunction()

# The RFC 5322 date Debian changelogs use, for midnight UTC of YYYY-MM-DD.
function(tarnwick_debian_date iso_date out_var)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_date}")
  if(NOT matched)
    message(FATAL_ERROR "CHANGELOG.md: '${iso_date}' is no YYYY-MM-DD date")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Sakamoto's day of the week, 0 = Sunday.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR month_index "${month} - 1")
  list(GET month_offsets ${month_index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${month_index} month_name)
  set(${out_var} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# A Debian-format changelog made from CHANGELOG.md: each "## VERSION (DATE)"
# heading starts an entry, "- " items become "  * " items and their
# continuation lines move along with them.
function(tarnwick_write_debian_changelog output)
  tarnwick_read_lines(${PROJECT_SOURCE_DIR}/CHANGELOG.md lines)
  set(text "")
  set(trailer "")
  set(newest_version "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([^)]*)\\)$")
      string(APPEND text "${trailer}")
      if(newest_version STREQUAL "")
        set(newest_version ${CMAKE_MATCH_1})
      endif()
      set(version ${CMAKE_MATCH_1})
      tarnwick_debian_date("${CMAKE_MATCH_2}" date)
      string(APPEND text "tarnwick (${version}) unstable; urgency=medium\n\n")
      set(trailer "\n -- ${TARNWICK_MAINTAINER}  ${date}\n\n")
    elseif(trailer STREQUAL "")
      continue()  # the file's title and introduction
    elseif(line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(APPEND text "${trailer}")
  if(NOT newest_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md: the newest version is '${newest_version}', "
      "the project's ${PROJECT_VERSION}")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  tarnwick_unmask(text)
  file(WRITE ${output} "${text}")
endfunction()

tarnwick_write_copyright(${tarnwick_package_dir}/copyright)
tarnwick_write_debian_changelog(${tarnwick_package_dir}/changelog)

# Debian wants the man pages and the changelog compressed. gzip -n leaves out
# the name and time stamp, so the same text always gives the same bytes.
find_program(TARNWICK_GZIP gzip REQUIRED)
set(tarnwick_compressed "")
foreach(source IN ITEMS ${PROJECT_SOURCE_DIR}/docs/tarnwick.1 ${PROJECT_SOURCE_DIR}/docs/tarnwick-dump.1
                        ${tarnwick_package_dir}/changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${tarnwick_package_dir}/gz/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${TARNWICK_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND tarnwick_compressed ${copy}.gz)
endforeach()
add_custom_target(tarnwick_compressed_docs ALL DEPENDS ${tarnwick_compressed})

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARNWICK_MAINTAINER}")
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
  # As dh_strip does: the compilers' version notes in .comment serve no one
  # who runs the programs.
  install(CODE "
    foreach(program tarnwick tarnwick-dump)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
  install(FILES ${tarnwick_package_dir}/gz/tarnwick.1.gz ${tarnwick_package_dir}/gz/tarnwick-dump.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md docs/stat-file-format.md ${tarnwick_package_dir}/copyright
    ${tarnwick_package_dir}/gz/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
    PATTERN "make_week.cpp" EXCLUDE)

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARNWICK_MAINTAINER}")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/packaging_debian_cross.cmake)
  endif()
endif()
include(CPack)
