# Helpers shared by every folder: one static library per source folder,
# one test executable per test folder, one benchmark executable per bench folder.

# Designated initializers that leave members at their defaults are the
# normal way to fill option structs here.
set(QUORVEX_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# A warning stops the build, so none piles up unread. Off only for a local
# experiment (-DQUORVEX_WERROR=OFF); CI builds with it.
option(QUORVEX_WERROR "Treat the project's warnings as errors" ON)
if(QUORVEX_WERROR)
  list(APPEND QUORVEX_WARNINGS -Werror)
endif()
# GCC 12 reports overlapping copies inside std::string's own assign/replace
# once they are inlined into an optimised caller (GCC bug 105329): a false
# positive of the standard library's code, not ours. Only that warning, only
# that compiler, only where the optimiser inlines.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUORVEX_WARNINGS $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
# With the sanitizers' instrumentation GCC (12 and later) takes the members
# of a std::variant built in a brace list for possibly uninitialised (GCC bug
# 105616): that one warning is off in that build only; the normal build
# keeps it.
if(QUORVEX_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND QUORVEX_WARNINGS -Wno-maybe-uninitialized)
endif()
# Every target of the tree (libraries, programs, tests, benchmarks, tools)
# builds with them; outside sources compiled here turn them off per file.
add_compile_options(${QUORVEX_WARNINGS})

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

# quorvex_library(<name> [DEPS <targets>...] [PRIVADAS <targets>...])
# Builds every .cpp under the current folder (sub-folders included) into a
# static library; headers are included as "<folder>/<file>.h" from src/
# ("chart/<part>/<file>.h" for a part of the chart).
#
# A library sees its own headers and those of the libraries it links, and no
# others: its include root is a folder of the build tree that holds one link,
# named as the folder is under src/, to its own source folder. So an include
# of a folder it does not link (a higher one, or a lower one it did not ask
# for) is not found and the build stops there.
# DEPS: the libraries its own headers include, passed on to whoever links it.
# PRIVADAS: the libraries only its sources use; they are linked, not shown.
# SOZINHOS: files compiled on their own, outside the batches (QUORVEX_UNITY_SRC),
# because the folder gives them compile properties of their own.
function(quorvex_raiz_inclusao name raiz)
  file(RELATIVE_PATH relativo ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(pasta ${PROJECT_BINARY_DIR}/inclusao/${name})
  get_filename_component(pai ${pasta}/${relativo} DIRECTORY)
  file(MAKE_DIRECTORY ${pai})
  file(REMOVE ${pasta}/${relativo})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${pasta}/${relativo} SYMBOLIC)
  set(${raiz} ${pasta} PARENT_SCOPE)
endfunction()

# The layers in the link lists: the libraries are defined in the order of
# the layers (src/CMakeLists.txt), and each may link only those defined
# before it. CMake takes a link to a higher library without a word (a cycle
# of static libraries links fine), and the higher folder's headers would then
# be found, so the end of the configure step checks every library's links,
# those added after its definition included.
function(quorvex_camada name)
  get_property(bibliotecas GLOBAL PROPERTY QUORVEX_BIBLIOTECAS)
  if(NOT bibliotecas)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quorvex_confere_camadas)
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORVEX_BIBLIOTECAS ${name})
endfunction()

function(quorvex_confere_camadas)
  get_property(bibliotecas GLOBAL PROPERTY QUORVEX_BIBLIOTECAS)
  set(erros)
  set(anteriores)
  foreach(b ${bibliotecas})
    get_target_property(tipo ${b} TYPE)
    set(ligadas)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
      get_target_property(ligadas ${b} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${b} INTERFACE_LINK_LIBRARIES)
    foreach(item ${ligadas} ${interface})
      # A private link shows in the interface as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(item IN_LIST bibliotecas AND NOT item IN_LIST anteriores)
        list(APPEND erros "${b} links ${item}, which is not defined before it")
      endif()
    endforeach()
    list(APPEND anteriores ${b})
  endforeach()
  if(erros)
    list(REMOVE_DUPLICATES erros)
    list(JOIN erros "\n  " texto)
    message(FATAL_ERROR "A library may link only the libraries defined before it (the layers below it):\n  ${texto}")
  endif()
endfunction()

# A sub-folder with a CMakeLists.txt of its own is a library of its own (a
# plain core below its folder's window, say): its files are left out of the
# folder's library.
function(quorvex_fora_subbibliotecas var)
  file(GLOB_RECURSE listas ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(lista ${${var}})
  foreach(l ${listas})
    get_filename_component(pasta ${l} DIRECTORY)
    list(FILTER lista EXCLUDE REGEX "^${pasta}/")
  endforeach()
  set(${var} ${lista} PARENT_SCOPE)
endfunction()

function(quorvex_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVADAS;SOZINHOS" ${ARGN})
  quorvex_camada(${name})
  quorvex_raiz_inclusao(${name} raiz)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A folder named modulo_<name> holds a module the folder builds apart
  # (loaded on first use), never part of the library.
  list(FILTER sources EXCLUDE REGEX "/modulo_[^/]*/")
  quorvex_fora_subbibliotecas(sources)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A folder whose code is not written yet: a header-only target keeps
    # the dependency graph in place.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${raiz})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVADAS})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/modulo_[^/]*/")
  quorvex_fora_subbibliotecas(sources)
  if(QUORVEX_UNITY_SRC)
    quorvex_lotes(sources "${sources}" "${ARG_SOZINHOS}" ${QUORVEX_UNITY_SRC})
  endif()
  add_library(${name} STATIC ${sources})
  if(QUORVEX_UNITY_SRC AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Inside a batch GCC takes each member for a header, and warns of every
    # class that holds a type of its file's anonymous namespace.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_include_directories(${name} PUBLIC ${raiz})
  set_target_properties(${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
  quorvex_moc_segue_arquivos(${name} "${sources}")
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_PRIVADAS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVADAS})
  endif()
  if(QUORVEX_COBERTURA_FUZZ)
    target_compile_options(${name} PRIVATE ${QUORVEX_COBERTURA_FUZZ})
  endif()
  if(QUORVEX_CHECK_ODR)
    # The library's objects also carry the optimizer's form of their code
    # (fat objects), which the type-clash check (tests/odr) links; the
    # programs and tests link their machine code as always. One compile
    # gives both, about a sixth dearer than the plain one.
    target_compile_options(${name} PRIVATE -flto -ffat-lto-objects)
  endif()
endfunction()

# quorvex_lotes(<out var> <sources> <files built alone> <files per batch>)
# Groups the .cpp files into batches, each a generated
# file that includes its members by a path relative to itself: CMake's own
# unity files name their members by absolute path, which would keep the
# compiler cache from serving another checkout. The members stay in the
# target as files that are not compiled, so editors and moc still see them.
function(quorvex_lotes saida sources sozinhos por_lote)
  set(sozinhos_abs)
  foreach(f ${sozinhos})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sozinhos_abs ${abs})
  endforeach()
  list(SORT sources)
  set(resultado)
  set(lote)
  set(numero 0)
  set(membros)
  foreach(f ${sources})
    if(f IN_LIST sozinhos_abs OR NOT f MATCHES "\\.cpp$")
      list(APPEND resultado ${f})
      continue()
    endif()
    list(APPEND membros ${f})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_BINARY_DIR}/lotes ${f})
    string(APPEND lote "#include \"${rel}\"\n")
    list(LENGTH membros quantos)
    if(quantos EQUAL por_lote)
      quorvex_grava_lote(${numero} "${lote}" resultado)
      math(EXPR numero "${numero} + 1")
      set(lote)
      set(membros)
    endif()
  endforeach()
  if(lote)
    quorvex_grava_lote(${numero} "${lote}" resultado)
  endif()
  set(agrupados)
  foreach(f ${sources})
    if(NOT f IN_LIST sozinhos_abs AND f MATCHES "\\.cpp$")
      set_source_files_properties(${f} PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND resultado ${f})
      list(APPEND agrupados ${f})
    endif()
  endforeach()
  # A compile property the folder gives one file after this call would be
  # lost inside its batch without a word: the folder's end checks for it.
  if(agrupados)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL quorvex_confere_lotes \"${agrupados}\")")
  endif()
  set(${saida} ${resultado} PARENT_SCOPE)
endfunction()

function(quorvex_confere_lotes agrupados)
  foreach(f ${agrupados})
    foreach(propriedade COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(valor ${f} ${propriedade})
      if(valor)
        message(FATAL_ERROR "${f}: ${propriedade} is lost inside a batch; list the file under SOZINHOS")
      endif()
    endforeach()
  endforeach()
endfunction()

# Writes batch <numero> and appends it to <lista>; file(CONFIGURE) leaves an
# unchanged batch alone, so it keeps its time stamp and is not compiled again.
macro(quorvex_grava_lote numero texto lista)
  set(arquivo_lote ${CMAKE_CURRENT_BINARY_DIR}/lotes/lote_${numero}.cpp)
  file(CONFIGURE OUTPUT ${arquivo_lote} CONTENT "${texto}" @ONLY)
  list(APPEND ${lista} ${arquivo_lote})
endmacro()

# Whether a test executable can run in a process namespace of its own
# (tests/support/espaco_processos.h): as the user, or in a user namespace.
if(NOT DEFINED CACHE{QUORVEX_TESTES_ISOLADOS})
  execute_process(COMMAND unshare --pid --fork --mount-proc true
                  RESULT_VARIABLE sem_espaco OUTPUT_QUIET ERROR_QUIET TIMEOUT 20)
  if(NOT sem_espaco EQUAL 0)
    execute_process(COMMAND unshare --user --map-current-user --pid --fork --mount-proc true
                    RESULT_VARIABLE sem_espaco OUTPUT_QUIET ERROR_QUIET TIMEOUT 20)
  endif()
  if(sem_espaco EQUAL 0)
    set(isolados ON)
  else()
    set(isolados OFF)
    message(STATUS "testes: sem namespace de processos; os que leem a lista de processos rodam um de cada vez")
  endif()
  set(QUORVEX_TESTES_ISOLADOS ${isolados} CACHE BOOL "The test executables run in process namespaces of their own")
endif()

# quorvex_tests(<folder> DEPS <targets>... [SERIAL <gtest filter>])
# One test executable per folder from every *_test.cpp in it; each test case
# becomes its own CTest entry so ctest can run them in parallel, labelled
# with the folder's name (CTest sums each label's time at the end of a run,
# which shows where the test stage spends it). Every run of
# a test executable is in a process namespace of its own (test_main.cpp), so
# a test that looks programs up in the process list (program names such as
# borvel_<n> or rzq.exe) sees only what it started. The tests matching SERIAL
# look at the whole process list: where no namespace can be made they share
# one lock across every test binary of this build, so that they never see
# each other's processes (other checkouts' processes they still see).
#
# The test files build in batches (QUORVEX_UNITY_TESTS files per compiler
# run); a file whose file-local names clash with a neighbour's builds on its
# own when listed under SOZINHOS.
function(quorvex_tests folder)
  cmake_parse_arguments(ARG "" "SERIAL" "DEPS;SOZINHOS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${folder})
  list(LENGTH sources arquivos_teste)
  if(QUORVEX_UNITY_TESTS)
    quorvex_lotes(sources "${sources}" "${ARG_SOZINHOS}" ${QUORVEX_UNITY_TESTS})
  endif()
  add_executable(${exe} ${sources})
  target_compile_options(${exe} PRIVATE ${QUORVEX_TEST_CXX_FLAGS})
  set_target_properties(${exe} PROPERTIES AUTOMOC ON)
  quorvex_moc_segue_arquivos(${exe} "${sources}")
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gmock)
  if(QUORVEX_PCH)
    target_precompile_headers(${exe} REUSE_FROM testsupport)
  endif()
  # Paths reach the tests through tests/support/caminhos_teste.h, never as
  # absolute paths on the compile line (the compiler cache is shared by
  # every checkout).
  file(RELATIVE_PATH dados ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/data)
  target_compile_definitions(${exe} PRIVATE
    "QUORVEX_TEST_DATA=QuorvexCaminhoFonte(\"${dados}\")"
    "QUORVEX_BINARY_DIR=QuorvexPastaBuild()")
  if(ARG_SERIAL AND NOT QUORVEX_TESTES_ISOLADOS)
    gtest_discover_tests(${exe}
      TEST_FILTER "${ARG_SERIAL}"
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 LABELS ${folder}
                 RESOURCE_LOCK lista_de_processos)
    gtest_discover_tests(${exe}
      TEST_FILTER "-${ARG_SERIAL}"
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 LABELS ${folder})
  else()
    gtest_discover_tests(${exe}
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 LABELS ${folder})
  endif()
  quorvex_teste_embaralhado(${exe} "QT_QPA_PLATFORM=offscreen" "${ARG_SERIAL}")
  # The executables with more test files start first in that run (ctest
  # starts the costlier tests first; a fresh build folder has no earlier
  # times to go by).
  set_tests_properties(${exe}_embaralhado PROPERTIES COST ${arquivos_teste})
endfunction()

# quorvex_teste_embaralhado(<executable> <environment> <serial filter>)
# The whole executable once more, as one process running every test in
# shuffled order (label embaralhado, run apart by scripts/test.sh): one
# process per test hides a test that leaves process state behind, this run
# shows it in the test after it. The seed is fixed, so a failure comes back
# at every run; another seed (-DQUORVEX_SEMENTE_EMBARALHO=<n>) tries other
# orders. With process-list tests inside, the run holds their lock where
# the tests have no namespace of their own.
function(quorvex_teste_embaralhado exe ambiente serial)
  add_test(NAME ${exe}_embaralhado
           COMMAND ${exe} --gtest_shuffle --gtest_random_seed=${QUORVEX_SEMENTE_EMBARALHO})
  set_tests_properties(${exe}_embaralhado PROPERTIES LABELS embaralhado ENVIRONMENT "${ambiente}" TIMEOUT 1800)
  if(serial AND NOT QUORVEX_TESTES_ISOLADOS)
    set_tests_properties(${exe}_embaralhado PROPERTIES RESOURCE_LOCK lista_de_processos)
  endif()
endfunction()

# quorvex_bench(<folder> DEPS <targets>... [SOZINHOS <files>...])
# One benchmark executable per folder from every .cpp in it, built in batches
# as the test files are (QUORVEX_UNITY_TESTS files per compiler run); a file
# that cannot share a batch builds on its own when listed under SOZINHOS.
function(quorvex_bench folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SOZINHOS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe bench_${folder})
  if(QUORVEX_UNITY_TESTS)
    quorvex_lotes(sources "${sources}" "${ARG_SOZINHOS}" ${QUORVEX_UNITY_TESTS})
  endif()
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  # The fixtures the benchmark folders share (bench/support).
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
endfunction()

# quorvex_teste_libfuzzer(<target> [<corpus folder>])
# A libFuzzer program as a test: QUORVEX_FUZZ_SEGUNDOS of fuzzing (a fixed
# budget, so the test's time does not depend on the machine's speed), inputs
# of at most 4 KiB, a single input that runs 10 s counted as a hang. Each one
# takes one core. A finding fails the test with the input in its output.
function(quorvex_teste_libfuzzer alvo)
  add_test(NAME ${alvo}
           COMMAND ${alvo} -max_total_time=${QUORVEX_FUZZ_SEGUNDOS} -max_len=4096 -timeout=10
                   -print_final_stats=1 ${ARGN})
  math(EXPR limite "${QUORVEX_FUZZ_SEGUNDOS} * 4 + 120")
  set_tests_properties(${alvo} PROPERTIES LABELS fuzz TIMEOUT ${limite})
endfunction()
