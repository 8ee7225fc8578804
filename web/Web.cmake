# The browser build: the same engine, game and app libraries as the desktop's, compiled to WebAssembly,
# with a page of its own (web/shell.html) and the game's data, art and fonts packed beside it.
set(WEB_DIR "${CMAKE_SOURCE_DIR}/web")
# The browser's C++ library lacks <coroutine> and <source_location> under their standard names.
foreach(library engine game app)
  target_include_directories(${library} BEFORE PUBLIC "${WEB_DIR}/include")
endforeach()

set(WEB_OUT "${CMAKE_BINARY_DIR}/site")
file(MAKE_DIRECTORY "${WEB_OUT}")
set(WEB_FONTS /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# SHELL: keeps CMake from merging the repeated --preload-file.
set(WEB_PACKED "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/game/data"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets")
foreach(font ${WEB_FONTS})
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: run scripts/install-deps.sh")
  endif()
  list(APPEND WEB_PACKED "SHELL:--preload-file ${font}@${font}")
endforeach()

add_executable(finblade web/main.cpp web/WebState.cpp web/BrowserNotifier.cpp)
target_include_directories(finblade PRIVATE "${WEB_DIR}")
target_link_libraries(finblade PRIVATE app CLI11::CLI11)
set_target_properties(finblade PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${WEB_OUT}")
target_link_options(finblade PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  "SHELL:--pre-js ${WEB_DIR}/storage.js"
  "-sEXPORTED_FUNCTIONS=_main,_finblade_state,_finblade_frame_now"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString"
  # SDL's browser audio calls these from its JavaScript; emscripten keeps them only when asked (a file:
  # their names begin with $, which the shell would take).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_DIR}/library-functions.json"
  ${WEB_PACKED})
# The compressed forms the server hands out (brotli for a first visit of about 2.7 MB).
add_custom_command(TARGET finblade POST_BUILD
  COMMAND node "${WEB_DIR}/compress.mjs" "${WEB_OUT}" VERBATIM)
set_property(TARGET finblade APPEND PROPERTY LINK_DEPENDS "${WEB_DIR}/storage.js" "${WEB_DIR}/library-functions.json")
# The page, its worker and manifest, and the icon go beside the program.
foreach(file shell.html sw.js manifest.webmanifest page.js)
  configure_file("${WEB_DIR}/${file}" "${WEB_OUT}/${file}" COPYONLY)
endforeach()
file(RENAME "${WEB_OUT}/shell.html" "${WEB_OUT}/index.html")
set(WEB_FISH "${CMAKE_SOURCE_DIR}/assets/sprites/Fish_1_lv_1.svg")
find_program(RSVG_CONVERT rsvg-convert REQUIRED) # ImageMagick's own SVG reader draws gradients black
add_custom_command(OUTPUT "${WEB_OUT}/icon.svg" "${WEB_OUT}/icon-192.png" "${WEB_OUT}/icon-512.png"
  COMMAND ${CMAKE_COMMAND} -DFISH=${WEB_FISH} -DOUT=${WEB_OUT}/icon.svg -P ${WEB_DIR}/Icon.cmake
  COMMAND ${RSVG_CONVERT} -w 192 -h 192 -o ${WEB_OUT}/icon-192.png ${WEB_OUT}/icon.svg
  COMMAND ${RSVG_CONVERT} -w 512 -h 512 -o ${WEB_OUT}/icon-512.png ${WEB_OUT}/icon.svg
  DEPENDS "${WEB_FISH}" "${WEB_DIR}/Icon.cmake" VERBATIM)
add_custom_target(web_icons ALL DEPENDS "${WEB_OUT}/icon.svg")

add_subdirectory(web/tests)
