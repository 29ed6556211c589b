# The test tool that both the tests and the fuzz targets build, declared once:
# tarnwick-mkstat, which builds statistics files from text descriptions.
# Included by tests/CMakeLists.txt and fuzz/CMakeLists.txt.
set(tarnwick_support_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(tarnwick_stat_description STATIC ${tarnwick_support_dir}/stat_description.cpp
  ${tarnwick_support_dir}/colliding_names.cpp)
target_include_directories(tarnwick_stat_description PUBLIC ${tarnwick_support_dir})
target_link_libraries(tarnwick_stat_description PUBLIC tarnwick_format_writer
  PRIVATE tarnwick_warnings)

add_executable(tarnwick-mkstat ${tarnwick_support_dir}/mkstat_main.cpp)
target_link_libraries(tarnwick-mkstat PRIVATE tarnwick_stat_description tarnwick_warnings)
