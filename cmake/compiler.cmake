set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out the fields whose defaults are wanted.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# Scores are sums of floats, and a seed must give the same game on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlaps inside std::string that are not there.
    add_compile_options(-Wno-restrict)
endif()

set(CARDTABLE_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(CARDTABLE_SANITIZERS)
    add_compile_options(-fsanitize=${CARDTABLE_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CARDTABLE_SANITIZERS})
endif()
# For the tests and the programs that they start: ThreadSanitizer halts at its first report, and
# passes over only the races that are named there.
if(CARDTABLE_SANITIZERS MATCHES "thread")
    set(CARDTABLE_TEST_ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1 \
suppressions=${PROJECT_SOURCE_DIR}/tests/thread_sanitizer.supp")
endif()

# The painter blends four pixels at once with SSE2 where the processor has it. This builds the twin
# that does one at a time instead, which any other processor takes, so that it is tested here too.
option(CARDTABLE_SCALAR_PIXELS "Paint with the blends that do one pixel at a time" OFF)
if(CARDTABLE_SCALAR_PIXELS)
    add_compile_definitions(CARDTABLE_SCALAR_PIXELS)
endif()

option(CARDTABLE_FUZZ "Build the fuzzer, and the coverage that guides it; needs clang" OFF)
if(CARDTABLE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link
        -fsanitize-coverage-allowlist=${PROJECT_SOURCE_DIR}/tools/fuzz/watched_code.txt)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
