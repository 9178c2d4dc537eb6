# Every target of ours gets the same warning set; ab_target() applies it.
add_library(ab_warnings INTERFACE)
target_compile_options(ab_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(AB_WERROR)
    target_compile_options(ab_warnings INTERFACE -Werror)
endif()

if(AB_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz tree: every object gets libFuzzer's coverage hooks and both sanitizers; only the
# fuzz targets link libFuzzer itself (fuzz/CMakeLists.txt).
if(AB_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "AB_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# ab_library(NAME SOURCES... [DEPS targets...]) declares one small library of ours.
function(ab_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ab_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# ab_test(NAME SOURCES... DEPS targets...) declares one GoogleTest executable registered with CTest.
function(ab_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock ab_warnings)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE AB_DATA_DIR="${AB_DATA_DIR}" AB_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "AB_DATA_DIR=${AB_DATA_DIR}")
endfunction()

# ab_bench(NAME SOURCES... DEPS targets...) declares one Google Benchmark program.
function(ab_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark ab_warnings)
    target_compile_definitions(${name} PRIVATE AB_DATA_DIR="${AB_DATA_DIR}")
endfunction()
