# Shared compile settings and the two helpers every folder uses, so adding a source file
# never needs a CMake edit: libraries and test binaries glob their own folders.

add_library(casino_options INTERFACE)
target_compile_options(casino_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false positives here on coroutine frames and std::optional, and -Wrestrict
  # ones on std::string concatenation once optimised (GCC bug 105329).
  target_compile_options(casino_options INTERFACE -Wno-maybe-uninitialized -Wno-restrict)
endif()
if(CASINO_WERROR OR DEFINED ENV{CI})
  target_compile_options(casino_options INTERFACE -Werror)
endif()
if(CASINO_SANITIZE)
  target_compile_options(casino_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(casino_options INTERFACE -fsanitize=address,undefined)
endif()

# casino_library(NAME DIRS dir... [EXCLUDE regex] [DEPS lib...]): each dir with its subfolders,
# which are rooms of the one library.
function(casino_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;FILES;DEPS" ${ARGN})
  set(sources ${ARG_FILES})
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    # A module whose sources are all headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE casino_options)
endfunction()

# casino_executable(NAME DIRS dir... DEPS lib...): a program from its folders, in the build root.
function(casino_executable name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} casino_options)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
endfunction()

# casino_test(NAME DIRS dir... [FILES file...] [EXCLUDE regex] DEPS lib...): one GoogleTest binary
# per subsystem.
function(casino_test name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;FILES;DEPS" ${ARGN})
  set(sources ${ARG_FILES})
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} casino_options GTest::gtest GTest::gmock GTest::gtest_main)
  # A parameterised test is listed by the name its generator gives the row (tests/TestNames.h),
  # without gtest's print of the parameter, which for a struct is a dump of its bytes.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "CASINO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# casino_link(NAME PUBLIC|PRIVATE lib...): links a backend whether or not the module has
# sources yet (a header-only module passes it on to whoever links it).
function(casino_link name scope)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} ${scope} ${ARGN})
  endif()
endfunction()
