# The browser build's libraries under the names the native build uses. The compiled ones come from the
# cache scripts/web-deps.sh fills (CMAKE_PREFIX_PATH); the header-only ones are the archive's headers,
# linked one folder each into the build tree (the system include folder holds the host's C library).
# Debian's emscripten runs its JavaScript tools (acorn) with the node on PATH, which finds Debian's
# JavaScript modules only when told where they are.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# The game relies on exceptions, which emscripten leaves off unless asked.
add_compile_options(-fexceptions)
set(CMAKE_FIND_ROOT_PATH "${CMAKE_PREFIX_PATH};${CMAKE_FIND_ROOT_PATH}")
# Emscripten's own SDL2 package file would shadow the real one and try to download its port.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer box2d freetype GTest)
  foreach(prefix ${CMAKE_PREFIX_PATH})
    if(EXISTS "${prefix}/lib/cmake/${package}")
      set(${package}_DIR "${prefix}/lib/cmake/${package}")
    endif()
  endforeach()
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
# SDL2_image's package file asks for libpng and libjpeg even when its built-in decoder serves both.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(GTest REQUIRED CONFIG)
find_path(SQLite3_INCLUDE_DIR sqlite3.h REQUIRED)
find_library(SQLite3_LIBRARY sqlite3 REQUIRED)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${SQLite3_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${SQLite3_INCLUDE_DIR}")
# The static libraries go by the names the dynamic ones have on the desktop, and are included as
# <SDL2/SDL_ttf.h> there, from the folder above their own.
foreach(target SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  get_filename_component(include "${${target}_DIR}/../../../include" ABSOLUTE)
  set_property(TARGET ${target}::${target}-static APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${include}")
  if(NOT TARGET ${target}::${target})
    add_library(${target}::${target} ALIAS ${target}::${target}-static)
  endif()
endforeach()

set(WEB_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${WEB_HEADERS}")
foreach(folder nlohmann spdlog fmt CLI glm tweeny)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/web-deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${WEB_HEADERS}/${folder}" SYMBOLIC)
endforeach()
foreach(name nlohmann_json spdlog CLI11 glm tweeny)
  add_library(web_${name} INTERFACE)
  target_include_directories(web_${name} SYSTEM INTERFACE "${WEB_HEADERS}")
endforeach()
# Logging compiled into the game, formatting too: the archive ships spdlog and fmt for the host only.
target_compile_definitions(web_spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
add_library(nlohmann_json::nlohmann_json ALIAS web_nlohmann_json)
add_library(spdlog::spdlog ALIAS web_spdlog)
add_library(CLI11::CLI11 ALIAS web_CLI11)
add_library(glm::glm ALIAS web_glm)
add_library(tweeny ALIAS web_tweeny)
