# One static library per source folder, one test binary per test folder.
# Sources are globbed so adding a file never means editing CMake.

set(TOLVANE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

function(tolvane_apply_common target)
  target_compile_options(${target} PRIVATE ${TOLVANE_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(TOLVANE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# tolvane_module(NAME <lib> DIR <folder> [DEPS <libs...>])
function(tolvane_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.h)
  add_library(${M_NAME} STATIC ${srcs} ${hdrs})
  set_target_properties(${M_NAME} PROPERTIES LINKER_LANGUAGE CXX)
  tolvane_apply_common(${M_NAME})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# tolvane_tests(NAME <exe> DIR <folder> LABEL <label> [DEPS <libs...>])
function(tolvane_tests)
  cmake_parse_arguments(T "" "NAME;DIR;LABEL" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${T_NAME} ${srcs})
  tolvane_apply_common(${T_NAME})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE TOLVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()
