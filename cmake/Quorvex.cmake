# Helpers shared by every folder: one static library per source folder,
# one test executable per test folder, one benchmark executable per bench folder.

# Designated initializers that leave members at their defaults are the
# normal way to fill option structs here.
set(QUORVEX_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

# Makes moc run again when the folder's file list changes: without this an
# existing build tree misses the moc output of a window class added later.
function(quorvex_moc_segue_arquivos target sources)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${target}_arquivos.txt)
  set(anterior "")
  if(EXISTS ${lista})
    file(READ ${lista} anterior)
  endif()
  if(NOT anterior STREQUAL "${sources}")
    file(WRITE ${lista} "${sources}")
    # The moc step only watches the files it already knew: drop its stamp.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# quorvex_library(<name> [DEPS <targets>...])
# Builds every .cpp under the current folder (sub-folders included) into a
# static library; headers are included as "<folder>/<file>.h" from src/.
function(quorvex_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A folder whose code is not written yet: a header-only target keeps
    # the dependency graph in place.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${QUORVEX_WARNINGS})
  if(QUORVEX_CHECK_ODR)
    # Ordinary code for the normal links, the optimizer's form for the check.
    target_compile_options(${name} PRIVATE -flto=auto -ffat-lto-objects)
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
  quorvex_moc_segue_arquivos(${name} "${sources}")
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# quorvex_tests(<folder> DEPS <targets>... [SERIAL <gtest filter>])
# One test executable per folder from every *_test.cpp in it; each test case
# becomes its own CTest entry so ctest can run them in parallel. The tests
# matching SERIAL look at the user's whole process list (program names such
# as borvel_<n> or rzq.exe): they share one lock across every test binary so
# that they never see each other's processes.
function(quorvex_tests folder)
  cmake_parse_arguments(ARG "" "SERIAL" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  target_compile_options(${exe} PRIVATE ${QUORVEX_WARNINGS})
  set_target_properties(${exe} PROPERTIES AUTOMOC ON)
  quorvex_moc_segue_arquivos(${exe} "${sources}")
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gmock)
  # Paths reach the tests through tests/support/caminhos_teste.h, never as
  # absolute paths on the compile line (the compiler cache is shared by
  # every checkout).
  file(RELATIVE_PATH dados ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/data)
  target_compile_definitions(${exe} PRIVATE
    "QUORVEX_TEST_DATA=QuorvexCaminhoFonte(\"${dados}\")"
    "QUORVEX_BINARY_DIR=QuorvexPastaBuild()")
  if(ARG_SERIAL)
    gtest_discover_tests(${exe}
      TEST_FILTER "${ARG_SERIAL}"
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600
                 RESOURCE_LOCK lista_de_processos)
    gtest_discover_tests(${exe}
      TEST_FILTER "-${ARG_SERIAL}"
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  else()
    gtest_discover_tests(${exe}
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endif()
endfunction()

# quorvex_bench(<folder> DEPS <targets>...)
function(quorvex_bench folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe bench_${folder})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  # The fixtures the benchmark folders share (bench/support).
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endfunction()
