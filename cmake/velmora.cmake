# velmora_library(NAME) makes the library velmora_NAME from every source file under
# src/NAME, with include paths rooted at src/.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp")
  add_library(velmora_${name} STATIC ${sources})
  target_include_directories(velmora_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(velmora_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# velmora_tests(NAME) makes the test program velmora_tests_NAME from every source file
# under tests/NAME and registers its tests with CTest. The test presets run them with
# SDL's offscreen video and silent audio drivers.
function(velmora_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp")
  add_executable(velmora_tests_${name} ${sources})
  target_include_directories(velmora_tests_${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(velmora_tests_${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(velmora_tests_${name}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "VELMORA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
