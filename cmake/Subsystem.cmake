# One static library per source folder. Sources are globbed so that a new
# file needs no edit here; a folder with no sources yet gives an interface
# library, so dependants can link it before it has code.
function(tavlero_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(has_cpp FALSE)
  foreach(f IN LISTS sources)
    if(f MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# One test program per test folder, every TEST registered with CTest.
function(tavlero_tests name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT sources)
    return()
  endif()
  # Every test program fails a test that leaves the current folder or the
  # environment changed.
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/LeftStateCheck.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TAVLERO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    TAVLERO_SHARE_DIR="${PROJECT_BINARY_DIR}/share/tavlero")
  # Each property holds one value: the discovered tests' properties cannot
  # carry a list. Each test carries its program's name as a label, so a run
  # can pick programs (ctest -L test_screen).
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen
      ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy
    DISCOVERY_TIMEOUT 60)
endfunction()

# Fails the configure when a core library reaches Qt Widgets or a window
# library through its links, however indirectly. The include side is checked
# by the test layering_includes.
function(tavlero_check_layering)
  cmake_parse_arguments(ARG "" "" "CORE;WINDOWS" ${ARGN})
  set(forbidden Qt6::Widgets Qt6::Gui ${ARG_WINDOWS})
  foreach(core IN LISTS ARG_CORE)
    set(seen)
    set(queue ${core})
    while(queue)
      list(POP_FRONT queue target)
      if(target IN_LIST seen OR NOT TARGET ${target})
        continue()
      endif()
      list(APPEND seen ${target})
      if(NOT target STREQUAL core AND target IN_LIST forbidden)
        message(FATAL_ERROR "${core} is a core library but links ${target}")
      endif()
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endwhile()
  endforeach()
endfunction()
