# Each folder of the house declares itself with one call. USES names the floors below that it stands on;
# TESTS_USE names what only its tests and its benchmark need. The tests of lib/x are tests/lib/x/*.cpp
# (target x_test), and its benchmark is bench/x_bench.cpp (target x_bench).

function(vorentis_add_folders floor)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${floor}/*/CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# vorentis_tests(<name> <folder> <libraries>...): one test executable from the sources of a folder under tests/.
function(vorentis_tests name folder)
    if(NOT VORENTIS_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(sources)
        add_executable(${name}_test ${sources})
        target_link_libraries(${name}_test PRIVATE ${ARGN} test_support GTest::gmock_main)
        target_compile_options(${name}_test PRIVATE -O0)
        set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test)
        gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES TIMEOUT 600)
    endif()

    file(GLOB bench CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/${name}_bench.cpp)
    if(bench)
        add_executable(${name}_bench EXCLUDE_FROM_ALL ${bench})
        target_link_libraries(${name}_bench PRIVATE ${ARGN} test_support benchmark::benchmark_main)
        set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
        add_dependencies(benchmarks ${name}_bench)
    endif()
endfunction()

# vorentis_library(<name> [SHARED] [USES ...] [TESTS_USE ...]): every source of the folder but main.cpp.
function(vorentis_library name)
    cmake_parse_arguments(arg "SHARED" "" "USES;TESTS_USE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_SHARED)
        add_library(${name} SHARED ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    vorentis_tests(${name} ${folder} ${name} ${arg_TESTS_USE})
endfunction()

# vorentis_program(<name> [HOST_COMMAND] [USES ...] [TESTS_USE ...]): the library <name>, which tests can run
# in-process, and bin/<name> (target <name>_exe). All but a HOST_COMMAND stand on the drives as NAME.EXE.
function(vorentis_program name)
    cmake_parse_arguments(arg "HOST_COMMAND" "" "" ${ARGN})
    vorentis_library(${name} ${arg_UNPARSED_ARGUMENTS})
    add_executable(${name}_exe main.cpp)
    target_link_libraries(${name}_exe PRIVATE ${name})
    set_target_properties(${name}_exe PROPERTIES OUTPUT_NAME ${name})
    set_property(GLOBAL APPEND PROPERTY vorentis_executables ${name}_exe)
    if(NOT arg_HOST_COMMAND)
        set_property(GLOBAL APPEND PROPERTY vorentis_programs ${name})
    endif()
endfunction()
