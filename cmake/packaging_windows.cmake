# The Windows zip, tarnwick-1.05-win64.zip: one folder with both programs,
# the README, the licences, the manual as HTML, the file format and the
# example hub, ready to run where it is unpacked.
find_program(TARNWICK_GROFF groff)
if(NOT TARNWICK_GROFF)
  message(FATAL_ERROR "The Windows zip carries the manual as HTML: apt-get install groff")
endif()

# The manual pages as HTML, and the example's report with the CR LF line ends
# that tarnwick.exe writes, so that it compares byte for byte with a run there.
set(zip_files_dir ${CMAKE_BINARY_DIR}/zip-files)
set(zip_docs)
foreach(page tarnwick tarnwick-dump)
  set(html ${zip_files_dir}/${page}.html)
  add_custom_command(OUTPUT ${html}
    COMMAND ${CMAKE_COMMAND} -DMODE=manual -DGROFF=${TARNWICK_GROFF}
            -DINPUT=${PROJECT_SOURCE_DIR}/docs/${page}.1 -DOUTPUT=${html}
            -P ${CMAKE_CURRENT_LIST_DIR}/zip_file.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${page}.1 ${CMAKE_CURRENT_LIST_DIR}/zip_file.cmake
    VERBATIM)
  list(APPEND zip_docs ${html})
endforeach()
set(report ${zip_files_dir}/report.txt)
add_custom_command(OUTPUT ${report}
  COMMAND ${CMAKE_COMMAND} -DMODE=crlf -DINPUT=${PROJECT_SOURCE_DIR}/examples/report.txt
          -DOUTPUT=${report} -P ${CMAKE_CURRENT_LIST_DIR}/zip_file.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/examples/report.txt ${CMAKE_CURRENT_LIST_DIR}/zip_file.cmake
  VERBATIM)
add_custom_target(tarnwick_zip_files ALL DEPENDS ${zip_docs} ${report})

install(TARGETS tarnwick tarnwick-dump RUNTIME DESTINATION .)
# The licences, Tarnwick's and that of the SQLite linked into the programs,
# as the Debian package's copyright file gives them.
install(FILES README.md ${tarnwick_package_dir}/copyright DESTINATION .)
install(FILES ${zip_docs} docs/stat-file-format.md DESTINATION docs)
install(DIRECTORY examples/ DESTINATION examples
  PATTERN "make_week.cpp" EXCLUDE
  PATTERN "report.txt" EXCLUDE)
install(FILES ${report} DESTINATION examples)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
