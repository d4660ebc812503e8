include(GoogleTest)

# The source files named, and every one in and below the folders named. Paths are relative to the
# current folder.
function(cardtable_sources result)
    set(sources)
    foreach(path ${ARGN})
        cmake_path(ABSOLUTE_PATH path NORMALIZE)
        if(IS_DIRECTORY ${path})
            file(GLOB_RECURSE path CONFIGURE_DEPENDS ${path}/*.cpp)
        endif()
        list(APPEND sources ${path})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# cardtable_library(<name> FOLDERS <folder>... [USES <library>...])
# A main.cpp in the folders is left for a program.
function(cardtable_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    cardtable_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# cardtable_program(<name> FROM <file or folder>... USES <library>...)
function(cardtable_program name)
    cmake_parse_arguments(ARG "" "" "FROM;USES" ${ARGN})
    cardtable_sources(sources ${ARG_FROM})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()

# cardtable_tests(<name> FOLDERS <folder>... USES <library>...)
# Makes the program <name>_tests. Its tests run in tests/, where they find their fixtures.
function(cardtable_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    cardtable_program(${name}_tests FROM ${ARG_FOLDERS}
                      USES ${ARG_USES} fakes GTest::gmock GTest::gtest_main)
    set_target_properties(${name}_tests PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests compile much faster unoptimised, and spend their time in the libraries anyway.
    target_compile_options(${name}_tests PRIVATE -O0)
    set(properties LABELS ${name})
    if(CARDTABLE_TEST_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT "${CARDTABLE_TEST_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests
                         PROPERTIES ${properties})
endfunction()

# cardtable_needs_assets(<target>...)
# The assets are baked first, and the code finds their folder in CARDTABLE_ASSETS.
function(cardtable_needs_assets)
    foreach(name ${ARGN})
        target_compile_definitions(${name} PRIVATE CARDTABLE_ASSETS="${PROJECT_BINARY_DIR}/assets")
        add_dependencies(${name} assets)
    endforeach()
endfunction()
