# The heavy headers are compiled once and shared by every target.
set(EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")
add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_link_libraries(precompiled PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
  <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <nlohmann/json.hpp>)

# lumenfort_room(NAME USES library... [PRIVATE library...]): the folder src/NAME as one library.
function(lumenfort_room name)
  cmake_parse_arguments(ROOM "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/mains/")
  add_library(${name} STATIC ${EMPTY_SOURCE} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# lumenfort_program(NAME MAIN library...): the program whose main function is in src/app/mains/MAIN.cpp.
function(lumenfort_program name main)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/src/app/mains/${main}.cpp)
  target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
  add_dependencies(${name} assets)
endfunction()

set_source_files_properties(${PROJECT_SOURCE_DIR}/src/base/installation.cpp PROPERTIES
  COMPILE_DEFINITIONS LUMENFORT_VERSION="${PROJECT_VERSION}" SKIP_PRECOMPILE_HEADERS ON)
