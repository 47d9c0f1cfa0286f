# Helpers shared by every folder of the tree.

# Qt headers most sources include; precompiled once per target.
set(VYR_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray>
    <QtCore/QList> <QtCore/QVector> <QtCore/QMap> <QtCore/QHash> <QtCore/QDateTime>
    <QtCore/QDebug> <QtCore/QFile> <QtCore/QDir>)
set(VYR_PCH_WIDGETS ${VYR_PCH_CORE} <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QMessageBox> <QtWidgets/QApplication>)

# vyr_library(<name> [WIDGETS] SOURCES ... LIBS ...)
# A static library from the listed sources; WIDGETS selects the wider precompiled header.
function(vyr_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_WIDGETS)
    target_precompile_headers(${name} PRIVATE ${VYR_PCH_WIDGETS})
  else()
    target_precompile_headers(${name} PRIVATE ${VYR_PCH_CORE})
  endif()
endfunction()

# vyr_test(<label> <name> SOURCES ... LIBS ...)
# One Qt Test executable under tests/<label>/, run offscreen with the Paris time zone.
# Each test makes its own temporary home (tests/support/testmain.h).
function(vyr_test label name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${label})
  target_link_libraries(${name} PRIVATE vyr_testsupport Qt5::Test ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM vyr_testsupport)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;TZ=Europe/Paris;LC_ALL=C.UTF-8")
  if(VYR_SANITIZE)
    # The instrumented debug build runs several times slower: the same tests get five times
    # the time, and so does each test function (Qt Test stops one after 300 s otherwise).
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 5")
    list(APPEND environment "QTEST_FUNCTION_TIMEOUT=1500000")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()

# vyr_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark executable in bench/.
function(vyr_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()

# vyr_fuzzer(<name> SOURCES ... LIBS ...): a libFuzzer harness in fuzz/ (clang, ASan, UBSan).
function(vyr_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
