# Bakes assets/ into baked/ and offers the result as `embedded_assets`.

set(assets ${CMAKE_SOURCE_DIR}/assets)
set(baked ${CMAKE_BINARY_DIR}/baked)

# All presets share one cache, so only the first of them renders anything.
if(DEFINED ENV{BRONTAK_BAKE_CACHE})
  set(bake_cache $ENV{BRONTAK_BAKE_CACHE})
else()
  cmake_path(REPLACE_FILENAME CMAKE_BINARY_DIR bake-cache OUTPUT_VARIABLE bake_cache)
endif()

# Runs `baker`, with the words in `command`, whenever a file in the remaining folders changes, comes or goes.
function(add_baking baker command)
  list(TRANSFORM ARGN REPLACE ".+" "${assets}/\\0/*" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  file(CONFIGURE OUTPUT ${baker}.sources CONTENT "${sources}")
  add_custom_command(OUTPUT ${baker}.stamp
    COMMAND ${CMAKE_COMMAND} -E env BRONTAK_BAKE_CACHE=${bake_cache} $<TARGET_FILE:${baker}> ${command} ${assets} ${baked}
    COMMAND ${CMAKE_COMMAND} -E touch ${baker}.stamp
    DEPENDS ${baker} ${sources} ${CMAKE_BINARY_DIR}/${baker}.sources
    COMMENT "Baking ${ARGN}" VERBATIM)
  set(stamps ${stamps} ${baker}.stamp PARENT_SCOPE)
endfunction()

add_baking(bake build art rigs particles)
add_baking(bake-sound "" sounds music)

add_custom_command(OUTPUT embedded.S COMMAND bake embed ${baked} embedded.S DEPENDS ${stamps} VERBATIM)
add_library(embedded_assets OBJECT ${CMAKE_BINARY_DIR}/embedded.S tools/bake/embedded/EmbeddedFiles.cpp)
target_include_directories(embedded_assets PRIVATE src)

# What the baked fonts draw, for the nickname rule in src/rules, which the service shares and which sees no fonts.
add_custom_command(OUTPUT DrawnCharacters.cpp COMMAND bake characters ${baked} DrawnCharacters.cpp
                   DEPENDS bake bake.stamp VERBATIM)
add_library(drawn_characters OBJECT ${CMAKE_BINARY_DIR}/DrawnCharacters.cpp)
target_include_directories(drawn_characters PRIVATE src)
target_link_libraries(drawn_characters PRIVATE checks)
