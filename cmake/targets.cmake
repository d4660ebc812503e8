include(GoogleTest)

# Every source file in and below a folder, which is given relative to the current one.
function(cardtable_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# cardtable_library(<name> FOLDERS <folder>... [USES <library>...])
function(cardtable_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    add_library(${name} STATIC)
    foreach(folder ${ARG_FOLDERS})
        cardtable_sources(sources ${folder})
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# cardtable_tests(<name> FOLDERS <folder>... USES <library>...)
# Makes the program <name>_tests. Its tests run in tests/, where they find their fixtures.
function(cardtable_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    add_executable(${name}_tests)
    foreach(folder ${ARG_FOLDERS})
        cardtable_sources(sources ${folder})
        target_sources(${name}_tests PRIVATE ${sources})
    endforeach()
    set_target_properties(${name}_tests PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests compile much faster unoptimised, and spend their time in the libraries anyway.
    target_compile_options(${name}_tests PRIVATE -O0)
    target_link_libraries(${name}_tests PRIVATE ${ARG_USES} fakes GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests
                         PROPERTIES LABELS ${name})
endfunction()
