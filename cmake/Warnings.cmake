# One place for the warning set every target uses.
option(KV_WERROR "Treat warnings as errors" OFF)

function(kv_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wsuggest-override -Wnon-virtual-dtor)
    if(KV_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Tests: a GoogleTest executable linked to the libraries it exercises,
# discovered by CTest.
function(kv_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    kv_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    # Each value-parameterized test names its cases; the values themselves
    # would print as bytes.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The programs sit at the top of the build folder beside kx.mdb and vlr.hlp,
# so a build folder is a working installation.
function(kv_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# Qt tests: like kv_test, with a main that sets up a QApplication on the
# offscreen platform (unless QT_QPA_PLATFORM says otherwise).
function(kv_qt_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/ui/tests/QtTestMain.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    kv_warnings(${name})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Widgets Qt6::PrintSupport GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
