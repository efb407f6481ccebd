# pexira_program_info: the header program_info.h with the project's version,
# the application id and the notice that --version prints.
configure_file(${CMAKE_CURRENT_LIST_DIR}/program_info.h.in
               ${CMAKE_BINARY_DIR}/generated/program_info.h @ONLY)
add_library(pexira_program_info INTERFACE)
target_include_directories(pexira_program_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
