# Makes one file of the Windows zip (cmake/packaging_windows.cmake):
#   cmake -DMODE=manual -DGROFF=groff -DINPUT=page.1 -DOUTPUT=page.html -P zip_file.cmake
#     renders a manual page as HTML; any groff warning fails the build
#   cmake -DMODE=crlf -DINPUT=file -DOUTPUT=file -P zip_file.cmake
#     copies a text file with each line feed written as CR LF
if(MODE STREQUAL "manual")
  get_filename_component(output_dir ${OUTPUT} DIRECTORY)
  file(MAKE_DIRECTORY ${output_dir})
  execute_process(COMMAND ${GROFF} -ww -man -Thtml ${INPUT}
    WORKING_DIRECTORY ${output_dir}
    OUTPUT_VARIABLE html ERROR_VARIABLE warnings RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff could not render ${INPUT} cleanly:\n${warnings}")
  endif()
  # The same page gives the same file on every build.
  string(REGEX REPLACE "<!-- CreationDate:[^\n]*-->\n" "" html "${html}")
  file(WRITE ${OUTPUT} "${html}")
elseif(MODE STREQUAL "crlf")
  file(READ ${INPUT} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${OUTPUT} "${text}")
else()
  message(FATAL_ERROR "zip_file.cmake: unknown MODE '${MODE}'")
endif()
