# Helpers shared by every folder of the tree.

# Qt headers most sources include; precompiled once per target.
set(VYR_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray>
    <QtCore/QList> <QtCore/QVector> <QtCore/QMap> <QtCore/QHash> <QtCore/QDateTime>
    <QtCore/QDebug> <QtCore/QFile> <QtCore/QDir>)
set(VYR_PCH_WIDGETS ${VYR_PCH_CORE} <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QMessageBox> <QtWidgets/QApplication>)

# With GCC every library shares one precompiled header of each kind: building the header costs
# as much as a dozen files of a library, and GCC takes a header built with another set of Qt's
# module macros as long as the header does not test them (-Winvalid-pch would say so). Clang
# refuses any difference in the macros, so there each library builds its own.
set(VYR_SHARED_PCH OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VYR_SHARED_PCH ON)
  set(donor_source ${CMAKE_BINARY_DIR}/vyr_pch_donor.cpp)
  if(NOT EXISTS ${donor_source})
    file(WRITE ${donor_source} "// Holds the shared precompiled headers of the libraries.\n")
  endif()
  add_library(vyr_pch_core OBJECT ${donor_source})
  target_link_libraries(vyr_pch_core PRIVATE Qt5::Core)
  target_precompile_headers(vyr_pch_core PRIVATE ${VYR_PCH_CORE})
  add_library(vyr_pch_widgets OBJECT ${donor_source})
  target_link_libraries(vyr_pch_widgets PRIVATE Qt5::Widgets)
  target_precompile_headers(vyr_pch_widgets PRIVATE ${VYR_PCH_WIDGETS})
  set_target_properties(vyr_pch_core vyr_pch_widgets PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()

option(VYR_UNITY_BUILD "Compile each library's sources in batches" ON)

# vyr_compile_alone(<target> <sources>...): sources of a batched target that define, in an
# anonymous namespace, a name another source of the same target defines too (a constant, a
# helper): in one batch the two would meet, so these compile on their own.
function(vyr_compile_alone target)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# vyr_library(<name> [WIDGETS] SOURCES ... LIBS ...)
# A static library from the listed sources; WIDGETS selects the wider precompiled header.
function(vyr_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VYR_UNITY_BUILD})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_WIDGETS)
    set(kind widgets)
    set(headers ${VYR_PCH_WIDGETS})
  else()
    set(kind core)
    set(headers ${VYR_PCH_CORE})
  endif()
  if(VYR_SHARED_PCH)
    target_precompile_headers(${name} REUSE_FROM vyr_pch_${kind})
  else()
    target_precompile_headers(${name} PRIVATE ${headers})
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
  # A test includes its own moc output, so the generated moc file of the target is empty:
  # loading the large precompiled header into it would cost more than the file itself.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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
