# How our own targets are compiled.

option(BRONTAK_SANITIZE "Build the game and its tests with ASan and UBSan" OFF)
option(BRONTAK_TSAN "Build with ThreadSanitizer, which cannot go with ASan" OFF)
option(BRONTAK_FUZZ "Build the fuzzers of tests/fuzz; needs clang" OFF)
option(BRONTAK_FOLDER_UNITS "Compile each folder as one unit" OFF)

# Designated initialisers leave fields out on purpose; g++ 12 misreads std::string concatenation as overlapping.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers;-Wno-restrict>")
if(BRONTAK_FOLDER_UNITS)
  # g++ takes the included sources for headers, where a type from an anonymous namespace would be a mistake.
  add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES ccache)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Linked by everything but the bakers, which stay fast in every preset.
add_library(checks INTERFACE)
if(BRONTAK_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(checks INTERFACE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  target_link_options(checks INTERFACE ${sanitizers})
endif()
if(BRONTAK_TSAN)
  # ThreadSanitizer cannot follow a lone fence, and g++ refuses one with it as an error. Asio fences each handler it
  # runs, but hands it over under a lock too.
  target_compile_definitions(checks INTERFACE BOOST_ASIO_DISABLE_FENCED_BLOCK)
  target_compile_options(checks INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(checks INTERFACE -fsanitize=thread)
endif()
if(BRONTAK_FUZZ)
  target_compile_options(checks INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Sets `result` to what must be compiled for the sources under `folder`. Most of a file's compile time goes to
# templates that its neighbours need too, so whole builds take each folder as one unit, several times faster.
# Names in anonymous namespaces must therefore differ within a folder.
function(folder_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  if(BRONTAK_FOLDER_UNITS)
    set(units)
    foreach(source ${sources})
      cmake_path(GET source PARENT_PATH parent)
      string(MAKE_C_IDENTIFIER ${parent} unit)
      list(APPEND units ${unit})
      string(APPEND includes_${unit} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    set(sources)
    foreach(unit ${units})
      file(CONFIGURE OUTPUT ${unit}.cpp CONTENT "${includes_${unit}}")
      list(APPEND sources ${CMAKE_CURRENT_BINARY_DIR}/${unit}.cpp)
    endforeach()
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source under `folder`, linked to the remaining arguments.
function(add_folder_library name folder)
  folder_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC checks ${ARGN})
endfunction()
